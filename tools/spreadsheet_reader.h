#pragma once
// SpreadsheetReader: reads the first sheet of an Office Open XML workbook (.xlsx) into plain text
// rows, for turning designer spreadsheets into table data. Row and column numbers count from 0.
//
// A cell's text: a text cell's characters (shared, inline or a formula's text result), a number as
// the workbook stores it ("3", "2.5", a date's serial number), a truth value as "TRUE" or "FALSE",
// an error as its code ("#DIV/0!").
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// A workbook that cannot be read, or a header that names a column twice.
class SpreadsheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SpreadsheetReader {
 public:
  // From row beginParseRow on, the texts of cells 0 to colCount - 1 of each row (the empty text for
  // a missing cell), until a row that is missing or whose cell 0 is missing or empty. A missing file
  // is logged and gives an empty list; an unreadable workbook throws SpreadsheetError.
  static std::vector<std::vector<std::string>> Parse(const std::string& path, int beginParseRow, int colCount);
  // Row 1 holds the keys (its cells in the order the row holds them); from row beginParseRow on,
  // one map per row of key to the text of that row's cell at the key's position, until a row that is
  // missing or starts with an empty cell. Two equal keys throw SpreadsheetError.
  static std::vector<std::map<std::string, std::string>> ParseDic(const std::string& path, int beginParseRow);
};

}  // namespace tools
