/*
 * Reads gradient records from a text file, line by line, and keeps the shipped table for the life
 * of the program. Load passes each line to ReadRecord, which checks offsets and colours in pairs,
 * and a single failure discards what was read so far.
 */
#include "model/render/format/GradientStopList.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Folders.h"
#include "platform/core/Numbers.h"

namespace {

bool ReadStopColor(const std::string& text, DGColor& color) {
  // Checked before std::stoul, which would accept a sign or "0x" and throw on text without digits.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  const unsigned long rgb = std::stoul(text, nullptr, 16);
  color = DGColor(255, static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                  static_cast<unsigned char>(rgb));
  return true;
}

bool ReadOffset(const std::string& text, float& offset) {
  size_t used = 0;
  const std::optional<double> number = Platform::ParseDouble(text, &used);
  // The negated range test also turns away NaN, for which both comparisons are false.
  if (!number || used != text.size() || !(*number >= 0 && *number <= 1)) return false;
  offset = static_cast<float>(*number);
  return true;
}

bool ReadRecord(const std::string& line, GradientStopList& record) {
  std::istringstream words(line);
  std::string offset;
  std::string color;
  while (words >> offset) {
    if (record.count == GradientStopList::kMaxStops || !(words >> color)) return false;
    if (!ReadOffset(offset, record.offsets[record.count]) || !ReadStopColor(color, record.colors[record.count]))
      return false;
    ++record.count;
  }
  // A line of blanks only has no pairs and so counts as malformed, unlike an empty line.
  return record.count > 0;
}

}  // namespace

namespace PredefinedGradients {

std::vector<GradientStopList> Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<GradientStopList> records;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    GradientStopList record;
    if (!ReadRecord(line, record)) return {};
    records.push_back(record);
  }
  return records;
}

const std::vector<GradientStopList>& Table() {
  // Even an empty result is kept; the file is not tried again.
  static const std::vector<GradientStopList> table =
      Load(Platform::ProgramFolder() / "config" / "gradients" / "PredefinedGradients.txt");
  return table;
}

}  // namespace PredefinedGradients
