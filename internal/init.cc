#include "internal/init.h"

#include <unistd.h>

#include "internal/config/config.h"
#include "internal/injector.h"
#include "service/logger/logger.h"

namespace tavren::internal {

std::pair<std::function<void()>, errors::Error> Init(const Context& ctx, const std::vector<Option>& options) {
  Options o;
  for (const auto& apply : options) apply(o);

  config::MustLoad(o.ConfigFile);
  config::PrintWithJSON();
  const auto& c = config::C;
  logger::WithContext(ctx).Infof("服务启动，运行模式：{}，版本号：{}，进程号：{}", c.App.RunMode, o.Version,
                                 static_cast<int>(::getpid()));

  auto [logger_cleanup, err] = logger::NewLogger(c.App.Log);
  if (err) return {nullptr, err};

  auto [injector, injector_cleanup, inj_err] = BuildInjector();
  if (inj_err) return {nullptr, inj_err};
  (void)injector;

  return {[injector_cleanup, logger_cleanup] {
            injector_cleanup();
            logger_cleanup();
          },
          {}};
}

}  // namespace tavren::internal
