// A data source as read: the catalogue header of a form (or the name of a
// screen library), its pages drawn as pictures, and its field table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kevdata/diagnostics.h"
#include "kevdata/text_codec.h"

namespace kevdata {

enum class PlaceType {
  None,       // '-': bound by the screen's own code
  Own,        // N: offset of the own value block
  Next,       // '+': just after the previous own-block place
  Same,       // =name: the place of another field of the form
  MainField,  // main:N: the place of Form 1040 field N
  MainAt,     // main@N: resident main block offset
  SumAt,      // sum@N: summary area offset
};

struct PlaceSpec {
  PlaceType type = PlaceType::None;
  int value = 0;        // offset or field number
  int step = 0;         // table columns: row i at value + step * i
  std::string ref;      // Same: the field name
  std::string text;     // as written, for messages and the listing
};

struct FieldSpec {
  SourcePos pos;
  int index = 0;
  std::string name;      // table fields: the column name
  int table = -1;        // index into SourceFile::tables, -1 for a plain field
  int tableRow = 0;
  int tableColumn = 0;
  char kind = 'A';
  int width = 0;
  bool isProtected = false;
  bool emphasised = false;
  bool computed = false;
  bool hasAt = false;
  int atRow = 0, atColumn = 0;
  std::string lineCode;  // empty = none
  int supportForm = 0;   // 0 = none
  PlaceSpec place;
  std::string description;
  int page = 0;
};

// A range of the own value block that holds values no field shows (header
// key "reserve OFFSET SIZE NAME description").
struct ReservedSpec {
  SourcePos pos;
  int offset = 0;
  int size = 0;
  std::string name;
  std::string description;
};

struct TableSpec {
  SourcePos pos;
  int firstIndex = 0;
  int rows = 0;
  std::vector<std::string> columns;
};

struct PictureRow {
  SourcePos pos;
  int row = 0;                // screen row
  Bytes cells;                // columns 1..80 as code page 437, blank padded
  std::string style;          // marks of the style line (80 characters, blank = none)
  SourcePos stylePos;
};

struct PageSpec {
  SourcePos pos;
  int number = 0;
  std::string name;     // screen libraries: the page's name in code (optional)
  bool hasBox = false;
  Box box;
  SourcePos boxPos;
  int screenRow = 3;
  int downFrom = 0;     // text items from this row on are ordered column by column (0 = none)
  std::vector<PictureRow> rows;
  int firstField = 0;   // fields [firstField, firstField + fieldCount) are on this page
  int fieldCount = 0;
};

struct HeaderValue {
  std::string text;
  int number = 0;
  SourcePos pos;
  bool present = false;
};

struct SourceFile {
  std::string path;
  bool isLibrary = false;
  std::string libraryName;   // screen libraries: the file written, e.g. SCREEN1.S91
  SourcePos libraryPos;
  HeaderValue form, print, title, plain, limit, block, fieldCount;
  std::string namespaceName;  // forms: the C++ namespace, from the file name
  std::vector<PageSpec> pages;
  std::vector<FieldSpec> fields;
  std::vector<TableSpec> tables;
  std::vector<ReservedSpec> reserves;

  bool hasPages() const { return !pages.empty(); }
};

// Storage size of a value of the kind: text width + 1, 'B'/'Y' 1, 'I' 2, else 4.
int kindSize(char kind, int width);
// Kind code of a letter (A 0 ... X 9).
int kindCode(char kind);

}  // namespace kevdata
