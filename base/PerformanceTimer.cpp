/*
 * Keeps a record of clock ticks for each name in one static map shared by the process. Start
 * stamps a record and Stop adds the ticks since that stamp to its total, so a Start must precede
 * each Stop. Ticks become milliseconds only when a query or the report asks for them.
 */
#include "base/PerformanceTimer.h"

#include <sstream>

#include "platform/core/SteadyClock.h"

bool PerformanceTimer::s_inited = false;
int64_t PerformanceTimer::frequency = 0;
std::map<std::string, PerformanceTimer::TimerData> PerformanceTimer::dataMap;

namespace {
// The report's labels are stored in code page 936 (GBK), as the report has
// always been written: "计时项 ", "总共时间", "计时次数", "平均时间".
constexpr const char* kItemLabel = "\xBC\xC6\xCA\xB1\xCF\xEE ";
constexpr const char* kTotalLabel = "\xD7\xDC\xB9\xB2\xCA\xB1\xBC\xE4";
constexpr const char* kCountLabel = "\xBC\xC6\xCA\xB1\xB4\xCE\xCA\xFD";
constexpr const char* kAverageLabel = "\xC6\xBD\xBE\xF9\xCA\xB1\xBC\xE4";
}  // namespace

// TicksToMilliseconds divides by the frequency, which is 0 until this has run, so each public
// method comes through here first, directly or by way of Find.
void PerformanceTimer::InitFrequency() {
  if (s_inited) return;
  frequency = Platform::kPerformanceFrequency;
  s_inited = true;
}

double PerformanceTimer::TicksToMilliseconds(int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(frequency) * 1000.0;
}

// Looks up without inserting, so asking about an unknown name adds no empty record to the report.
const PerformanceTimer::TimerData* PerformanceTimer::Find(const std::string& name) {
  InitFrequency();
  auto found = dataMap.find(name);
  return found == dataMap.end() ? nullptr : &found->second;
}

void PerformanceTimer::Start(std::string name) {
  InitFrequency();
  dataMap[name].start = Platform::PerformanceCounter();
}

void PerformanceTimer::Stop(std::string name) {
  InitFrequency();
  TimerData& data = dataMap[name];
  const int64_t now = Platform::PerformanceCounter();
  ++data.count;
  data.stop = now;
  // The stamp stays in place: with a start at 100, stops at 105 and 108 add 5 and 8 ticks and
  // count two timings.
  data.accumulated += now - data.start;
}

double PerformanceTimer::GetDuration(std::string name) {
  const TimerData* data = Find(name);
  return data ? TicksToMilliseconds(data->stop - data->start) : 0.0;
}

double PerformanceTimer::GetTotalDuration(std::string name) {
  const TimerData* data = Find(name);
  return data ? TicksToMilliseconds(data->accumulated) : 0.0;
}

double PerformanceTimer::GetAverageDuration(std::string name) {
  const TimerData* data = Find(name);
  if (!data || data->count == 0) return 0.0;
  // The division is done in whole ticks, so 10 ticks over 3 timings average 3 before conversion.
  return TicksToMilliseconds(data->accumulated / data->count);
}

int PerformanceTimer::GetCount(std::string name) {
  const TimerData* data = Find(name);
  return data ? data->count : 0;
}

void PerformanceTimer::Reset(std::string name) {
  InitFrequency();
  if (auto found = dataMap.find(name); found != dataMap.end()) found->second = TimerData{};
}

std::string PerformanceTimer::AllToString() {
  InitFrequency();
  std::ostringstream report;
  // The classic locale keeps a point as the decimal mark and leaves digits ungrouped, whatever the
  // global locale is.
  report.imbue(std::locale::classic());
  for (const auto& [name, data] : dataMap) {
    const double average = data.count ? TicksToMilliseconds(data.accumulated / data.count) : 0.0;
    report << kItemLabel << name << ":\r\n\t" << kTotalLabel << '=' << TicksToMilliseconds(data.accumulated)
           << "ms\r\n\t" << kCountLabel << '=' << data.count << "\r\n\t" << kAverageLabel << '=' << average
           << "ms\r\n\n";
  }
  return report.str();
}
