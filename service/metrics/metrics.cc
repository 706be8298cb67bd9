/*
 * Keeps metric families by name and turns them into scrape text. A registry lookup finds or
 * creates a family, With finds or creates the series of a label set, and counting then updates
 * atomics in that series without a lock. Expose copies the family pointers under the registry
 * lock, releases it, and has each family write itself. Series are not removed from a family, so a
 * reference to one lasts as long as its family.
 */
#include "service/metrics/metrics.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "service/metrics/exposition.h"

namespace tavren::metrics {
namespace {

// The pairs are views into both arguments, which must outlive the result. The spare slot is for
// the `le` label of histograms.
LabelPairs Pairs(const std::vector<std::string>& names, const std::vector<std::string>& values) {
  LabelPairs out;
  out.reserve(names.size() + 1);
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) out.emplace_back(names[i], values[i]);
  return out;
}

template <class M>
constexpr std::string_view TypeName() {
  if constexpr (std::is_same_v<M, Counter>) {
    return "counter";
  } else if constexpr (std::is_same_v<M, Gauge>) {
    return "gauge";
  } else {
    return "histogram";
  }
}

// The gauge family of a collector.
class FuncFamily final : public FamilyBase {
 public:
  FuncFamily(std::string name, std::string help, std::vector<std::string> labels, Collect collect)
      : FamilyBase(std::move(name), std::move(help), std::move(labels)), collect_(std::move(collect)) {}
  void Write(std::string& out) const override {
    WriteHeader(out, name_, help_, "gauge");
    for (const auto& s : collect_()) WriteSample(out, name_, Pairs(labels_, s.labels), s.value);
  }

 private:
  const Collect collect_;
};

}  // namespace

const std::vector<double>& LatencyBuckets() {
  static const std::vector<double> kBounds{0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25,
                                           0.5,   1,      2.5,   5,    10,    30,   60};
  return kBounds;
}

// bounds_ is declared before buckets_, so it is already filled when its size sets the array
// length. The extra slot counts values above the last bound.
Histogram::Histogram(std::vector<double> bounds)
    : bounds_(std::move(bounds)), buckets_(new std::atomic<std::uint64_t>[bounds_.size() + 1]) {
  for (std::size_t i = 0; i <= bounds_.size(); ++i) buckets_[i].store(0, std::memory_order_relaxed);
}

// With bounds 0.1 and 0.5, the value 0.1 goes to slot 0, 0.3 to slot 1 and 2 to slot 2. Slot and
// sum are separate updates, so a concurrent Read may see one without the other.
void Histogram::Observe(double v) {
  // The first bound v fits under (le is "less or equal"); past the last: +Inf.
  const auto at = std::lower_bound(bounds_.begin(), bounds_.end(), v) - bounds_.begin();
  buckets_[static_cast<std::size_t>(at)].fetch_add(1, std::memory_order_relaxed);
  sum_.fetch_add(v, std::memory_order_relaxed);
}

// Slots holding 2, 3 and 1 give cumulative 2, 5, 6 and count 6. Taking the count from the slots
// keeps it equal to the +Inf bucket while Observe runs.
Histogram::Snapshot Histogram::Read() const {
  Snapshot s;
  s.cumulative.reserve(bounds_.size() + 1);
  for (std::size_t i = 0; i <= bounds_.size(); ++i) {
    s.count += buckets_[i].load(std::memory_order_relaxed);
    s.cumulative.push_back(s.count);
  }
  s.sum = sum_.load(std::memory_order_relaxed);
  return s;
}

template <class M>
M& Family<M>::With(LabelValues values) {
  {
    std::shared_lock lock(mu_);
    if (auto it = series_.find(values); it != series_.end()) return *it->second;
  }
  std::unique_lock lock(mu_);
  // Another thread may have added the series between the two locks.
  if (auto it = series_.find(values); it != series_.end()) return *it->second;
  std::vector<std::string> key;
  // With 1000 series present, a new label set goes to the `_other` key, which is itself added on
  // first need as entry 1001.
  if (series_.size() < kMaxSeries) {
    key.assign(values.begin(), values.end());
  } else {
    key.assign(labels_.size(), std::string(kOverflow));
    if (auto it = series_.find(key); it != series_.end()) return *it->second;
  }
  // Missing label values become empty and surplus ones are dropped, so the adjusted key may
  // already exist; hence the null check below.
  key.resize(labels_.size());
  auto& slot = series_[std::move(key)];
  if (!slot) slot = make_();
  return *slot;
}

template <class M>
std::size_t Family<M>::Size() const {
  std::shared_lock lock(mu_);
  return series_.size();
}

template <class M>
void Family<M>::Write(std::string& out) const {
  WriteHeader(out, name_, help_, TypeName<M>());
  std::shared_lock lock(mu_);
  for (const auto& [values, metric] : series_) {
    auto labels = Pairs(labels_, values);
    if constexpr (std::is_same_v<M, Histogram>) {
      const auto snap = metric->Read();
      const std::string bucket = name_ + "_bucket";
      const auto& bounds = metric->Bounds();
      for (std::size_t i = 0; i < snap.cumulative.size(); ++i) {
        const std::string le = FormatValue(i < bounds.size() ? bounds[i] : std::numeric_limits<double>::infinity());
        // The pair is a view of `le`, so it must be popped before that string dies at the end of
        // the pass.
        labels.emplace_back("le", le);
        WriteSample(out, bucket, labels, static_cast<double>(snap.cumulative[i]));
        labels.pop_back();
      }
      WriteSample(out, name_ + "_sum", labels, snap.sum);
      WriteSample(out, name_ + "_count", labels, static_cast<double>(snap.count));
    } else {
      WriteSample(out, name_, labels, metric->Value());
    }
  }
}

// The template bodies live here, so a further metric kind needs its own line, and its own branch
// in TypeName.
template class Family<Counter>;
template class Family<Gauge>;
template class Family<Histogram>;

// Help, labels and extra arguments count only when the name is new. The cast yields null if the
// name belongs to another kind, and that family stays as it was.
template <class F, class... A>
F& Registry::Find(const std::string& name, const std::string& help, std::vector<std::string> labels, A&&... args) {
  std::lock_guard lock(mu_);
  auto& slot = families_[name];
  if (!slot) slot = std::make_shared<F>(name, help, std::move(labels), std::forward<A>(args)...);
  auto* family = dynamic_cast<F*>(slot.get());
  if (!family) throw std::logic_error("metric " + name + " is registered with another kind");
  return *family;
}

Family<Counter>& Registry::CounterFamily(const std::string& name, const std::string& help,
                                         std::vector<std::string> labels) {
  return Find<Family<Counter>>(name, help, std::move(labels));
}

Family<Gauge>& Registry::GaugeFamily(const std::string& name, const std::string& help,
                                     std::vector<std::string> labels) {
  return Find<Family<Gauge>>(name, help, std::move(labels));
}

Family<Histogram>& Registry::HistogramFamily(const std::string& name, const std::string& help,
                                             std::vector<std::string> labels, const std::vector<double>& bounds) {
  return Find<Family<Histogram>>(name, help, std::move(labels), bounds);
}

void Registry::GaugeFunc(const std::string& name, const std::string& help, std::vector<std::string> labels,
                         Collect collect) {
  auto family = std::make_shared<FuncFamily>(name, help, std::move(labels), std::move(collect));
  std::lock_guard lock(mu_);
  auto& slot = families_[name];
  if (slot && !dynamic_cast<FuncFamily*>(slot.get()))
    throw std::logic_error("metric " + name + " is registered with another kind");
  // A scrape that has already copied the old pointer keeps the replaced collector alive until it
  // is done.
  slot = std::move(family);
}

std::string Registry::Expose() const {
  std::vector<std::shared_ptr<FamilyBase>> families;
  {
    std::lock_guard lock(mu_);
    for (const auto& [_, f] : families_) families.push_back(f);
  }
  std::string out;
  for (const auto& f : families) f->Write(out);
  return out;
}

Registry& Default() {
  static Registry* registry = new Registry();  // never destroyed: counted into until the process ends
  return *registry;
}

}  // namespace tavren::metrics
