// The spreadsheet reader on hostile workbooks: any bytes read as rows and records or are refused
// with a SpreadsheetError, never a crash, a hang or a huge allocation.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_quiet.h"
#include "tools/spreadsheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::QuietConsole(), true);
  (void)quiet;
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz-book-" + std::to_string(::getpid()) + ".xlsx")).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  try {
    (void)tools::SpreadsheetReader::Parse(path, 0, 4);
    (void)tools::SpreadsheetReader::ParseDic(path, 2);
  } catch (const tools::SpreadsheetError&) {
  }
  return 0;
}
