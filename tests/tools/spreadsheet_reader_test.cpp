// The spreadsheet reader on small workbooks written by the test: rows and keyed records of the
// first sheet, padding, the end of the data, and unreadable files.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "tools/spreadsheet_reader.h"
#include "tools_fixture.h"

namespace {

using tools::SpreadsheetReader;
using Records = std::vector<std::map<std::string, std::string>>;
using Rows = std::vector<std::vector<std::string>>;

// A workbook of two sheets; the first holds sheetRows (the sheet's <row> elements). Shared texts:
// 0 "id", 1 "name", 2 "hp", 3 "Slime", 4 "Bat" (a rich-text run), 5 "other sheet".
std::string WriteWorkbook(const test_support::TempDir& dir, const std::string& sheetRows, const std::string& name = "book.xlsx") {
  const std::string path = dir.str() + "/" + name;
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  const auto add = [zip](const char* part, const std::string& text) {
    void* copy = malloc(text.size());
    memcpy(copy, text.data(), text.size());
    zip_source_t* source = zip_source_buffer(zip, copy, text.size(), 1);
    zip_file_add(zip, part, source, ZIP_FL_OVERWRITE);
  };
  const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
  add("xl/workbook.xml", "<workbook " + ns + " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<sheets><sheet name=\"Monsters\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Other\" sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>");
  add("xl/_rels/workbook.xml.rels",
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId8\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId7\" Target=\"worksheets/sheet2.xml\"/>"
      "</Relationships>");
  add("xl/sharedStrings.xml", "<sst " + ns + "><si><t>id</t></si><si><t>name</t></si><si><t>hp</t></si><si><t>Slime</t></si>"
                              "<si><r><t>B</t></r><r><t>at</t></r></si><si><t>other sheet</t></si></sst>");
  add("xl/worksheets/sheet2.xml", "<worksheet " + ns + "><sheetData>" + sheetRows + "</sheetData></worksheet>");
  add("xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row></sheetData></worksheet>");
  zip_close(zip);
  return path;
}

// Row 0 a title, row 1 the keys, rows 2.. the data.
const std::string kMonsters =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Monster table</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>1</v></c><c r=\"C2\" t=\"s\"><v>2</v></c></row>"
    "<row r=\"3\"><c r=\"A3\"><v>101</v></c><c r=\"B3\" t=\"s\"><v>3</v></c><c r=\"C3\"><v>12.5</v></c></row>"
    "<row r=\"4\"><c r=\"A4\"><v>102</v></c><c r=\"B4\" t=\"s\"><v>4</v></c></row>"
    "<row r=\"5\"><c r=\"A5\" t=\"b\"><v>1</v></c><c r=\"B5\" t=\"str\"><f>A1</f><v>calc</v></c><c r=\"C5\" t=\"e\"><v>#DIV/0!</v></c></row>"
    "<row r=\"6\"><c r=\"B6\"><v>7</v></c></row>"
    "<row r=\"7\"><c r=\"A7\"><v>103</v></c></row>";

TEST(SpreadsheetReaderTest, RecordsAreKeyedByTheSecondRowUntilTheFirstEmptyCell) {
  test_support::TempDir dir;
  const std::string path = WriteWorkbook(dir, kMonsters);
  const Records records = SpreadsheetReader::ParseDic(path, 2);
  ASSERT_EQ(records.size(), 3u);  // the row at index 5 has no first cell: reading stops before 103
  EXPECT_EQ(records[0], (std::map<std::string, std::string>{{"id", "101"}, {"name", "Slime"}, {"hp", "12.5"}}));
  EXPECT_EQ(records[1], (std::map<std::string, std::string>{{"id", "102"}, {"name", "Bat"}, {"hp", ""}}));
  EXPECT_EQ(records[2], (std::map<std::string, std::string>{{"id", "TRUE"}, {"name", "calc"}, {"hp", "#DIV/0!"}}));
}

TEST(SpreadsheetReaderTest, RowsArePaddedToTheColumnCountAndAnAbsentRowEndsTheData) {
  test_support::TempDir dir;
  const std::string path = WriteWorkbook(dir, kMonsters);
  EXPECT_EQ(SpreadsheetReader::Parse(path, 2, 4), (Rows{{"101", "Slime", "12.5", ""}, {"102", "Bat", "", ""},
                                                         {"TRUE", "calc", "#DIV/0!", ""}}));
  EXPECT_EQ(SpreadsheetReader::Parse(path, 0, 1), (Rows{{"Monster table"}, {"id"}, {"101"}, {"102"}, {"TRUE"}}));
  // A row absent from the sheet ends the data just as an empty first cell does.
  const std::string gap = WriteWorkbook(dir,
                                        "<row r=\"3\"><c r=\"A3\"><v>1</v></c></row>"
                                        "<row r=\"5\"><c r=\"A5\"><v>2</v></c></row>",
                                        "gap.xlsx");
  EXPECT_EQ(SpreadsheetReader::Parse(gap, 2, 1), (Rows{{"1"}}));
  EXPECT_TRUE(SpreadsheetReader::Parse(gap, 9, 1).empty());
}

TEST(SpreadsheetReaderTest, MissingUnreadableAndDoubleKeyedWorkbooks) {
  test_support::TempDir dir;
  tools_test::ConsoleCapture console;
  EXPECT_TRUE(SpreadsheetReader::Parse(dir.str() + "/none.xlsx", 0, 2).empty());
  EXPECT_TRUE(SpreadsheetReader::ParseDic(dir.str() + "/none.xlsx", 2).empty());
  EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "Excel文件不存在：" + dir.str() + "/none.xlsx"));

  const std::string junk = dir.str() + "/junk.xlsx";
  std::ofstream(junk) << "not a workbook";
  EXPECT_THROW(SpreadsheetReader::Parse(junk, 0, 1), tools::SpreadsheetError);

  const std::string twice = WriteWorkbook(
      dir, "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"s\"><v>0</v></c></row>", "twice.xlsx");
  EXPECT_THROW(SpreadsheetReader::ParseDic(twice, 2), tools::SpreadsheetError);
  EXPECT_NO_THROW(SpreadsheetReader::Parse(twice, 1, 2));
}

// Sets the size a workbook's part declares (in its local header and its directory entry) without
// changing the bytes it holds.
void DeclarePartSize(const std::string& path, const std::string& part, uint32_t size) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
  };
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) {
    if (at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0) put(at - 30 + 22);
    if (at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0) put(at - 46 + 24);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A workbook's own numbers are not trusted: a part declaring gigabytes, row numbers at the ends of
// the int range and column letters past the last column are refused with a clear error.
TEST(SpreadsheetReaderTest, SizesAndReferencesBeyondWhatASheetHoldsAreRefused) {
  test_support::TempDir dir;
  const std::string huge = WriteWorkbook(dir, kMonsters, "huge.xlsx");
  DeclarePartSize(huge, "xl/worksheets/sheet2.xml", 0xFFFFFFF0u);
  try {
    SpreadsheetReader::Parse(huge, 0, 1);
    ADD_FAILURE() << "a part declaring 4 GB was read";
  } catch (const tools::SpreadsheetError& e) {
    EXPECT_NE(std::string(e.what()).find("declares 4294967280 bytes"), std::string::npos) << e.what();
  }

  const struct {
    std::string row;
    std::string message;
  } cases[] = {
      {"<row r=\"2147483648\"><c><v>1</v></c></row>", "bad number \"2147483648\""},
      {"<row r=\"-2147483648\"><c><v>1</v></c></row>", "bad number"},
      {"<row r=\"0\"><c><v>1</v></c></row>", "bad number"},
      {"<row r=\"1048577\"><c><v>1</v></c></row>", "bad number"},
      {"<row r=\"3\"><c r=\"AAAAAAAA3\"><v>1</v></c></row>", "bad reference"},
      {"<row r=\"3\"><c r=\"XFE3\"><v>1</v></c></row>", "bad reference"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteWorkbook(dir, c.row, "case.xlsx");
    try {
      SpreadsheetReader::Parse(path, 0, 1);
      ADD_FAILURE() << c.row << " was read";
    } catch (const tools::SpreadsheetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.row << ": " << e.what();
    }
  }
  // The last row and column a sheet can hold are read.
  const std::string edge = WriteWorkbook(dir, "<row r=\"1048576\"><c r=\"A1048576\"><v>x</v></c><c r=\"XFD1048576\"><v>y</v></c></row>", "edge.xlsx");
  const Rows rows = SpreadsheetReader::Parse(edge, 1048575, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "x");
}

}  // namespace

#endif  // GAME_DEV_TOOLS
