#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/spreadsheet_reader.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "engine/console.h"

namespace tools {
namespace {

// One row: its cells in the order the row holds them.
struct Row {
  std::vector<std::pair<int, std::string>> cells;  // column, text
  const std::string* Cell(int column) const {
    for (const auto& [c, text] : cells)
      if (c == column) return &text;
    return nullptr;
  }
};

struct Sheet {
  std::map<int, Row> rows;
  int LastRow() const { return rows.empty() ? -1 : rows.rbegin()->first; }
  const Row* Find(int r) const {
    const auto it = rows.find(r);
    return it == rows.end() ? nullptr : &it->second;
  }
};

// The workbook archive, closed when this goes.
class Archive {
 public:
  explicit Archive(const std::string& path) {
    int error = 0;
    _zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!_zip) throw SpreadsheetError("the workbook " + path + " is not a readable archive");
  }
  ~Archive() {
    if (_zip) zip_discard(_zip);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // The part's bytes, or nothing when the archive has no such part. The declared size is not trusted:
  // the buffer grows only with what is actually read, and a part beyond kMaxPartBytes or other than
  // its declared size is an error.
  std::optional<std::string> Read(const std::string& name) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(_zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    if (st.size > kMaxPartBytes)
      throw SpreadsheetError("the workbook part " + name + " declares " + std::to_string(st.size) +
                             " bytes, more than the " + std::to_string(kMaxPartBytes) + " a part may hold");
    zip_file_t* file = zip_fopen(_zip, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[64 * 1024];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, chunk, sizeof chunk)) > 0) {
      if (bytes.size() + static_cast<size_t>(n) > st.size) break;
      bytes.append(chunk, static_cast<size_t>(n));
    }
    zip_fclose(file);
    if (n != 0 || bytes.size() != st.size)
      throw SpreadsheetError("the workbook part " + name + " does not hold the " + std::to_string(st.size) +
                             " bytes it declares");
    return bytes;
  }

  static constexpr zip_uint64_t kMaxPartBytes = 64u << 20;

 private:
  zip_t* _zip = nullptr;
};

pugi::xml_document ParseXml(const std::string& text, const std::string& part) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) throw SpreadsheetError("the workbook part " + part + " is not valid XML");
  return doc;
}

// Every <t> under a shared or inline string, rich-text runs joined.
std::string StringItem(const pugi::xml_node& item) {
  std::string text;
  for (const pugi::xpath_node& t : item.select_nodes(".//*[local-name()='t']")) text += t.node().text().get();
  return text;
}

// The element's name without its namespace prefix ("x:c" -> "c").
std::string LocalName(const pugi::xml_node& node) {
  const std::string name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The largest sheet a workbook can hold: rows 1 to 1048576, columns A to XFD.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// "BC12" -> column 54 (0-based); -1 when the reference has no letters or names a column past XFD.
int ColumnOf(const char* reference) {
  int column = 0;
  bool any = false;
  for (const char* p = reference; *p >= 'A' && *p <= 'Z'; ++p) {
    column = column * 26 + (*p - 'A' + 1);
    if (column > kMaxColumns) return -1;
    any = true;
  }
  return any ? column - 1 : -1;
}

// A row's "r" (1-based) as a 0-based row; -1 unless it is a whole number from 1 to kMaxRows.
int RowOf(const char* text) {
  int row = 0;
  const char* p = text;
  for (; *p >= '0' && *p <= '9'; ++p) {
    row = row * 10 + (*p - '0');
    if (row > kMaxRows) return -1;
  }
  return p == text || *p != '\0' || row < 1 ? -1 : row - 1;
}

std::string FirstSheetPart(const Archive& archive) {
  const std::optional<std::string> workbook = archive.Read("xl/workbook.xml");
  if (!workbook) throw SpreadsheetError("the workbook has no xl/workbook.xml");
  const pugi::xml_document book = ParseXml(*workbook, "xl/workbook.xml");
  const pugi::xml_node sheet = book.select_node("//*[local-name()='sheets']/*[local-name()='sheet']").node();
  if (!sheet) throw SpreadsheetError("the workbook has no sheet");
  std::string id;
  for (const pugi::xml_attribute& a : sheet.attributes()) {
    const std::string name = a.name();
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, ":id") == 0) id = a.value();
  }
  if (const std::optional<std::string> rels = archive.Read("xl/_rels/workbook.xml.rels"); rels && !id.empty()) {
    const pugi::xml_document doc = ParseXml(*rels, "xl/_rels/workbook.xml.rels");
    for (const pugi::xpath_node& r : doc.select_nodes("//*[local-name()='Relationship']")) {
      if (id != r.node().attribute("Id").value()) continue;
      std::string target = r.node().attribute("Target").value();
      if (!target.empty() && target[0] == '/') return target.substr(1);
      return "xl/" + target;
    }
  }
  return "xl/worksheets/sheet1.xml";
}

Sheet ReadFirstSheet(const std::string& path) {
  const Archive archive(path);
  std::vector<std::string> shared;
  if (const std::optional<std::string> strings = archive.Read("xl/sharedStrings.xml")) {
    const pugi::xml_document doc = ParseXml(*strings, "xl/sharedStrings.xml");
    for (const pugi::xpath_node& si : doc.select_nodes("//*[local-name()='sst']/*[local-name()='si']"))
      shared.push_back(StringItem(si.node()));
  }
  const std::string part = FirstSheetPart(archive);
  const std::optional<std::string> text = archive.Read(part);
  if (!text) throw SpreadsheetError("the workbook's first sheet " + part + " is missing");
  const pugi::xml_document doc = ParseXml(*text, part);

  Sheet sheet;
  int nextRow = 0;
  for (const pugi::xpath_node& rowNode : doc.select_nodes("//*[local-name()='sheetData']/*[local-name()='row']")) {
    const pugi::xml_node row = rowNode.node();
    const int r = row.attribute("r") ? RowOf(row.attribute("r").value()) : nextRow;
    if (r < 0 || r >= kMaxRows)
      throw SpreadsheetError("a row has the bad number \"" + std::string(row.attribute("r").value()) + "\"");
    nextRow = r + 1;
    Row& cells = sheet.rows[r];
    int nextColumn = 0;
    for (const pugi::xml_node& c : row.children()) {
      if (LocalName(c) != "c") continue;
      const int column = c.attribute("r") ? ColumnOf(c.attribute("r").value()) : nextColumn;
      if (column < 0 || column >= kMaxColumns)
        throw SpreadsheetError("a cell of row " + std::to_string(r + 1) + " has a bad reference");
      nextColumn = column + 1;
      const std::string type = c.attribute("t").value();
      const pugi::xml_node v = c.select_node("*[local-name()='v']").node();
      std::string value;
      if (type == "s") {
        const int index = v.text().as_int(-1);
        if (index < 0 || index >= static_cast<int>(shared.size()))
          throw SpreadsheetError("a cell names a shared text that does not exist");
        value = shared[static_cast<size_t>(index)];
      } else if (type == "inlineStr") {
        value = StringItem(c.select_node("*[local-name()='is']").node());
      } else if (type == "b") {
        value = std::string(v.text().get()) == "1" ? "TRUE" : "FALSE";
      } else {
        value = v.text().get();  // numbers, formula texts and errors as stored
      }
      cells.cells.emplace_back(column, value);
    }
  }
  return sheet;
}

bool MissingFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return false;
  engine::Console::Error("Excel文件不存在：" + path);
  return true;
}

}  // namespace

std::vector<std::vector<std::string>> SpreadsheetReader::Parse(const std::string& path, int beginParseRow, int colCount) {
  std::vector<std::vector<std::string>> out;
  if (MissingFile(path)) return out;
  const Sheet sheet = ReadFirstSheet(path);
  for (int r = beginParseRow; r <= sheet.LastRow(); ++r) {
    const Row* row = sheet.Find(r);
    const std::string* first = row ? row->Cell(0) : nullptr;
    if (!first || first->empty()) break;
    std::vector<std::string> texts;
    for (int c = 0; c < colCount; ++c) {
      const std::string* cell = row->Cell(c);
      texts.push_back(cell ? *cell : std::string());
    }
    out.push_back(std::move(texts));
  }
  return out;
}

std::vector<std::map<std::string, std::string>> SpreadsheetReader::ParseDic(const std::string& path, int beginParseRow) {
  std::vector<std::map<std::string, std::string>> out;
  if (MissingFile(path)) return out;
  const Sheet sheet = ReadFirstSheet(path);
  std::vector<std::string> keys;
  if (const Row* header = sheet.Find(1))
    for (const auto& [column, text] : header->cells) {
      for (const std::string& k : keys)
        if (k == text) throw SpreadsheetError("the header names \"" + text + "\" twice");
      keys.push_back(text);
    }
  for (int r = beginParseRow; r <= sheet.LastRow(); ++r) {
    const Row* row = sheet.Find(r);
    const std::string* first = row ? row->Cell(0) : nullptr;
    if (!first || first->empty()) break;
    std::map<std::string, std::string> record;
    for (size_t c = 0; c < keys.size(); ++c) {
      const std::string* cell = row->Cell(static_cast<int>(c));
      record[keys[c]] = cell ? *cell : std::string();
    }
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
