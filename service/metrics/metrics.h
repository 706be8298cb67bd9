// Metrics of the process, exposed in the Prometheus text format (see exposition.h).
//
// A Registry holds metric families by name: counters, gauges and histograms with a fixed
// list of label names, and gauge families whose samples are read at scrape time (for figures
// that already live elsewhere, such as the connected drivers). Code that counts something
// creates its family once (a function-local static over Default()) and keeps it; looking a
// series up by its label values is cheap, and a series found once can be kept as well.
//
// Label sets stay bounded: a family holds at most kMaxSeries series; a label set met after
// that is counted under the series whose every label value is kOverflow. Callers pass
// values from small fixed sets (route patterns, stream kinds, outcomes), never raw paths,
// ids or anything a client chose.
//
// Thread safety: everything may be used from any thread. Counting is lock-free; the first
// use of a label set takes its family's lock, and a scrape takes each family's lock in turn.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tavren::metrics {

inline constexpr std::size_t kMaxSeries = 1000;
inline constexpr std::string_view kOverflow = "_other";

class Counter {
 public:
  void Inc(double by = 1) { value_.fetch_add(by, std::memory_order_relaxed); }
  double Value() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<double> value_{0};
};

class Gauge {
 public:
  void Set(double v) { value_.store(v, std::memory_order_relaxed); }
  void Inc(double by = 1) { value_.fetch_add(by, std::memory_order_relaxed); }
  void Dec(double by = 1) { value_.fetch_sub(by, std::memory_order_relaxed); }
  double Value() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<double> value_{0};
};

// Upper bounds in seconds for latencies, from 1 ms to 60 s.
const std::vector<double>& LatencyBuckets();

class Histogram {
 public:
  // `bounds`: increasing upper bounds, without +Inf (always added).
  explicit Histogram(std::vector<double> bounds);
  void Observe(double v);

  struct Snapshot {
    std::vector<std::uint64_t> cumulative;  // one per bound, then +Inf
    double sum = 0;
    std::uint64_t count = 0;
  };
  Snapshot Read() const;
  const std::vector<double>& Bounds() const { return bounds_; }

 private:
  const std::vector<double> bounds_;
  std::unique_ptr<std::atomic<std::uint64_t>[]> buckets_;  // bounds_.size() + 1, not cumulative
  std::atomic<double> sum_{0};
};

// Label values, in the order of the family's label names.
using LabelValues = std::initializer_list<std::string_view>;

class FamilyBase {
 public:
  FamilyBase(std::string name, std::string help, std::vector<std::string> labels)
      : name_(std::move(name)), help_(std::move(help)), labels_(std::move(labels)) {}
  virtual ~FamilyBase() = default;
  const std::string& Name() const { return name_; }
  const std::vector<std::string>& LabelNames() const { return labels_; }
  // Appends the family's HELP, TYPE and sample lines.
  virtual void Write(std::string& out) const = 0;

 protected:
  const std::string name_;
  const std::string help_;
  const std::vector<std::string> labels_;
};

// Series of one metric kind, one per label set.
template <class M>
class Family final : public FamilyBase {
 public:
  template <class... A>
  Family(std::string name, std::string help, std::vector<std::string> labels, A&&... make_args)
      : FamilyBase(std::move(name), std::move(help), std::move(labels)),
        make_([... a = std::forward<A>(make_args)] { return std::make_unique<M>(a...); }) {}

  // The series of `values` (as many as the family has label names), created on first use.
  M& With(LabelValues values);
  // Number of series.
  std::size_t Size() const;
  void Write(std::string& out) const override;

 private:
  // Compares stored keys with looked-up label values without building a key.
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](std::string_view x, std::string_view y) { return x < y; });
    }
  };
  std::function<std::unique_ptr<M>()> make_;
  mutable std::shared_mutex mu_;
  std::map<std::vector<std::string>, std::unique_ptr<M>, Less> series_;  // guarded by mu_
};

// A gauge family whose samples are read when scraped.
struct Sample {
  std::vector<std::string> labels;  // values, in the order of the label names
  double value = 0;
};
using Collect = std::function<std::vector<Sample>()>;

class Registry {
 public:
  // The family of `name`, created on first call; later calls return the same family
  // (their help and labels must match). A name used with another kind is a programming
  // error and throws std::logic_error.
  Family<Counter>& CounterFamily(const std::string& name, const std::string& help,
                                 std::vector<std::string> labels = {});
  Family<Gauge>& GaugeFamily(const std::string& name, const std::string& help, std::vector<std::string> labels = {});
  Family<Histogram>& HistogramFamily(const std::string& name, const std::string& help,
                                     std::vector<std::string> labels = {},
                                     const std::vector<double>& bounds = LatencyBuckets());
  // Installs (or replaces) the collector of a gauge family read at scrape time. `collect`
  // runs on the scraping thread and must not call into this registry.
  void GaugeFunc(const std::string& name, const std::string& help, std::vector<std::string> labels,
                 Collect collect);

  // Every family in the text format, ordered by name.
  std::string Expose() const;

 private:
  template <class F, class... A>
  F& Find(const std::string& name, const std::string& help, std::vector<std::string> labels, A&&... args);

  mutable std::mutex mu_;
  std::map<std::string, std::shared_ptr<FamilyBase>> families_;  // guarded by mu_
};

// The registry of the process, which the endpoint exposes.
Registry& Default();

}  // namespace tavren::metrics
