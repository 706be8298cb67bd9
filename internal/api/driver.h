// Driver: the handlers of /driver/driver/... and /driver/installInfo: the connected
// drivers, commands, batch commands, tag writes, configuration schemas, debugging, reload
// and driver packages. Each reads the request, calls one operation of the Driver business
// object and answers its result or its error.
#pragma once

#include <memory>

#include "service/auth/auth.h"
#include "internal/bll/driver.h"
#include "service/httpx/request.h"

namespace tavren::api {

class Driver {
 public:
  Driver(std::shared_ptr<auth::Auther> auth, std::shared_ptr<bll::Driver> driver)
      : Auth(std::move(auth)), DriverBll(std::move(driver)) {}

  // POST /driver/driver/:id/change/config: reloads instance group `id`.
  void Reload(httpx::Request& r) const;
  // GET /driver/driver/list: the drivers connected for the project.
  void FindDrivers(httpx::Request& r) const;
  // GET /driver/driver/status: the connected processes of the project with their heartbeat,
  // latest configuration push and pending requests.
  void Status(httpx::Request& r) const;
  // POST /driver/driver/command: runs the Command of the body for the token's user.
  void Run(httpx::Request& r) const;
  // POST /driver/driver/batchRun: starts the BatchRunConfig of the body; answers its id.
  void BatchRun(httpx::Request& r) const;
  // GET /driver/driver/batchRunLog/:id
  void GetBatchRunLog(httpx::Request& r) const;
  // POST /driver/driver/:id/tag: writes the WriteTag of the body (the path id plays no part).
  void WriteTag(httpx::Request& r) const;
  // GET /driver/driver/:id/schema: the configuration schema text of driver type `id`.
  void Schema(httpx::Request& r) const;
  // POST /driver/driver/:id/debug: the raw body to a driver of instance group `id`.
  void Debug(httpx::Request& r) const;
  // GET /driver/driver: installable driver packages, the count in the header "Count".
  void Query(httpx::Request& r) const;
  // GET /driver/installInfo/:id
  void GetInstallInfo(httpx::Request& r) const;
  // POST /driver/driver/install: the DriverInstallParam of the body, for the request's project.
  void Install(httpx::Request& r) const;

  const std::shared_ptr<auth::Auther> Auth;
  const std::shared_ptr<bll::Driver> DriverBll;

 private:
  // Reads the body into a T, then the trigger type, project, user id and client address,
  // and answers `call(trigger, ip, project, user, body)` (a Result) as JSON.
  template <class T, class Call>
  void ForUser(httpx::Request& r, Call&& call) const;
};

}  // namespace tavren::api
