/*
 * Turns source texts into data files, generated code and a listing, all held in a Compilation
 * until writeOutputs puts them on disk. compileSources first sorts the sources by kind, then lays
 * out the forms, resolves their places, encodes the streams and finally builds the files that
 * depend on all of them. Errors gather in one Diagnostics and seldom stop the work, so a returned
 * Compilation can be partial and the caller has to look at diag.
 */
#include "kevdata/compiler.h"

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "kevdata/data_files.h"
#include "kevdata/fixed_facts.h"
#include "kevdata/form_checks.h"
#include "kevdata/generated_code.h"
#include "kevdata/identifiers.h"
#include "kevdata/item_stream.h"
#include "kevdata/letter_sections.h"
#include "kevdata/organizer_source.h"
#include "kevdata/listing.h"
#include "kevdata/print_source.h"
#include "kevdata/printer_driver.h"
#include "kevdata/source_parser.h"

namespace kevdata {
namespace {

namespace fs = std::filesystem;

// These are the accepted library names; compileSources also walks the list to report missing ones
// and to create their data files.
const std::vector<std::string> kLibraries = {"PROSCRN.S91", "SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91"};

// The size test comes first because the subtraction would wrap around for a string shorter than
// the tail.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Line-code bytes a layout puts into the label store.
int labelBytes(const SourceFile& s) {
  // Each code takes one byte more than its length, so a code of 4 characters counts 5; fields
  // without a code count nothing.
  int n = 0;
  for (const FieldSpec& f : s.fields)
    if (!f.lineCode.empty()) n += int(f.lineCode.size()) + 1;
  return n;
}

void compileForm(CompiledSource& c, Diagnostics& diag) {
  checkHeader(c.src, diag);
  // A form without pages gets only the header check and keeps an empty layout.
  if (!c.src.hasPages()) return;
  c.layout = buildLayout(c.src, diag);
  checkPages(c.src, c.layout, diag);
}

void checkFormFileName(const SourceFile& s, Diagnostics& diag) {
  std::string base = fs::path(s.path).filename().string();
  // Two digits and an underscore are needed: 07_x.frm gives 7, while 7_x.frm leaves -1 and so
  // fails for form 7. The casts matter because isdigit is undefined for negative char values.
  int prefix = -1;
  if (base.size() > 3 && std::isdigit(uint8_t(base[0])) && std::isdigit(uint8_t(base[1])) && base[2] == '_')
    prefix = (base[0] - '0') * 10 + (base[1] - '0');
  if (prefix != s.form.number)
    diag.error(s.form.pos, "form " + std::to_string(s.form.number) + " belongs in a file named " +
                               (s.form.number < 10 ? "0" : "") + std::to_string(s.form.number) + "_name.frm");
  if (std::string why = identifierProblem(s.namespaceName); !why.empty())
    diag.error(s.form.pos, "the file name gives the namespace '" + s.namespaceName + "', which " + why);
}

// Needs the form streams to be encoded already, since a form with an empty stream is left out of
// the label count. The map is sorted, so the totals grow in order of form number.
void checkStores(const Compilation& c, Diagnostics& diag) {
  // Each store overflows at some line: name that one.
  int titles = 0, prints = 0;
  // Once a total has passed its limit it stays above it; the flags keep later forms from repeating
  // the error.
  bool titleFull = false, printFull = false;
  for (const auto& [n, f] : c.forms) {
    titles += int(f.src.title.text.size()) + 1;
    prints += int(f.src.print.text.size()) + 1;
    if (titles > facts::kTitleStore && !titleFull) {
      titleFull = true;
      diag.error(f.src.title.pos, "this title overflows the 750-byte title store: shorten some titles");
    }
    if (prints > facts::kPrintNameStore && !printFull) {
      printFull = true;
      diag.error(f.src.print.pos, "this print name overflows the 350-byte print-name store");
    }
  }
  auto first = c.libraries.find("SCREEN1.S91");
  // Without SCREEN1.S91 the count starts at 0 and the comparison with the other libraries below is
  // skipped.
  int screen = first == c.libraries.end() ? 0 : labelBytes(first->second.src);
  int codes = screen;
  bool codesFull = false;
  for (const auto& [n, f] : c.forms) {
    if (f.stream.empty()) continue;
    // Here fs is a field and hides the namespace alias of the same name.
    for (const FieldSpec& fs : f.src.fields) {
      if (fs.lineCode.empty()) continue;
      codes += int(fs.lineCode.size()) + 1;
      if (codes > facts::kLabelStore && !codesFull) {
        codesFull = true;
        diag.error(fs.pos, "this line code overflows the 3,146-byte label store (line codes of all forms and SCREEN1.S91)");
      }
    }
  }
  // The screen form's codes take their room when SCREEN1 loads at start-up;
  // the other libraries must fit into it.
  for (const auto& [name, lib] : c.libraries)
    if (first != c.libraries.end() && name != "SCREEN1.S91" && labelBytes(lib.src) > screen)
      diag.error(lib.src.libraryPos, name + "'s line codes need " + std::to_string(labelBytes(lib.src)) +
                                         " bytes, more than the " + std::to_string(screen) +
                                         " that SCREEN1.S91's codes reserve in the label store");
}

}  // namespace

// With complete set, each missing source is an error; otherwise the gaps are accepted. The order
// of the phases matters: streams need layouts, places of other forms need those of the main form,
// and the store checks need the streams.
Compilation compileSources(const std::vector<SourceText>& sources, bool complete, Diagnostics& diag) {
  Compilation c;
  bool haveSummary = false;
  // Print sources are set aside until all forms are parsed, because compilePrintSource looks at
  // the form sources. The pointers refer to elements of the sources argument.
  std::vector<const SourceText*> printSources;
  std::set<std::string> namespaces;
  for (const SourceText& t : sources) {
    if (endsWith(t.path, ".driver")) {
      const std::string name = driverFileNameOf(t.path);
      if (std::find(std::begin(kDriverFiles), std::end(kDriverFiles), name) == std::end(kDriverFiles))
        diag.error({t.path, 1}, name + ": the printer drivers are EPSON9, EPSON24, IBM9, IBM24 and HP");
      else
        c.dataFiles[name] = compileDriverSource(t.path, t.text, diag);
      continue;
    }
    if (endsWith(t.path, ".prt")) {
      printSources.push_back(&t);
      continue;
    }
    if (endsWith(t.path, ".ltr")) {
      const char section = letterSectionOf(t.path);
      if (section && c.dataFiles.count(letterFileName(section)))
        diag.error({t.path, 1}, std::string("section ") + section + " has two sources");
      const Bytes bytes = compileLetterSource(t.path, t.text, diag);
      // A second source for a section replaces the bytes of the first, after the error. Without a
      // section the text is still compiled but its bytes are not kept.
      if (section) c.dataFiles[letterFileName(section)] = bytes;
      continue;
    }
    if (endsWith(t.path, ".org")) {
      if (c.dataFiles.count(kOrganizerFile)) diag.error({t.path, 1}, std::string(kOrganizerFile) + " has two sources");
      c.dataFiles[kOrganizerFile] = compileOrganizerSource(t.path, t.text, diag);
      continue;
    }
    if (endsWith(t.path, ".lst")) {
      c.summary = parseSummaryList(t.path, t.text, diag);
      haveSummary = true;
      continue;
    }
    // Any path not handled above is parsed here; the content, not the extension, decides between
    // library and form.
    CompiledSource cs;
    cs.src = parseSource(t.path, t.text, diag);
    if (cs.src.isLibrary) {
      const std::string& name = cs.src.libraryName;
      SourcePos top{t.path, 1};
      if (std::find(kLibraries.begin(), kLibraries.end(), name) == kLibraries.end()) {
        diag.error(cs.src.libraryPos.line ? cs.src.libraryPos : top,
                   "library '" + name + "': the libraries are SCREEN1.S91, SCREEN2.S91, SCREEN3.S91 and PROSCRN.S91");
        continue;
      }
      // For libraries and forms the first source is kept and later ones are dropped.
      if (c.libraries.count(name)) {
        diag.error(cs.src.libraryPos, name + " has two sources");
        continue;
      }
      // The name refers into cs, but the pair in the map builds its key before its value, so the
      // key is copied before cs is moved.
      c.libraries.emplace(name, std::move(cs));
      continue;
    }
    if (!cs.src.form.present) {
      diag.error({t.path, 1}, "the header has no 'form'");
      continue;
    }
    int n = cs.src.form.number;
    checkFormFileName(cs.src, diag);
    // The second member of the result is false when the name was already in the set.
    if (!namespaces.insert(cs.src.namespaceName).second)
      diag.error(cs.src.form.pos, "another form already has the name " + cs.src.namespaceName);
    if (c.forms.count(n)) {
      diag.error(cs.src.form.pos, "form " + std::to_string(n) + " has two sources");
      continue;
    }
    c.forms.emplace(n, std::move(cs));
  }
  if (complete) {
    for (int n = 0; n <= facts::kLastForm; ++n)
      if (!c.forms.count(n)) diag.error("no source for form " + std::to_string(n) + " in forms/");
    for (const std::string& name : kLibraries)
      if (!c.libraries.count(name)) diag.error("no source for the screen library " + name + " in screens/");
    if (!haveSummary) diag.error("summary.lst is missing");
    for (const char* name : kDriverFiles)
      if (!c.dataFiles.count(name)) diag.error(std::string("no source for the printer driver ") + name + " in printers/");
    for (char section = 'A'; section < 'A' + kLetterSections; ++section)
      if (!c.dataFiles.count(letterFileName(section)))
        diag.error(std::string("no source for the letter section ") + section + " in letters/ (" + section + ".ltr)");
    if (!c.dataFiles.count(kOrganizerFile)) diag.error("no source for the tax organizer in organizer/ (KEV92ORG.org)");
  }

  for (auto& [n, f] : c.forms) compileForm(f, diag);

  // Places: Form 1040 first, as main:N names its fields.
  const SourceFile* mainForm = nullptr;
  // Both pointers lead into c.forms. Map elements do not move, and no form is added or removed
  // after this point.
  const std::vector<ResolvedPlace>* mainPlaces = nullptr;
  auto mainIt = c.forms.find(facts::kMainForm);
  if (mainIt != c.forms.end() && mainIt->second.src.hasPages()) {
    CompiledSource& m = mainIt->second;
    // The main form is resolved without a main form to refer to; the other forms receive its
    // source and places.
    m.places = resolvePlaces(m.src, nullptr, nullptr, diag);
    mainForm = &m.src;
    mainPlaces = &m.places;
  }
  for (auto& [n, f] : c.forms) {
    // Form 0 gets no places, and further down no stream either, even if it has pages.
    if (!f.src.hasPages() || n == 0) continue;
    // The main form already has its places; resolving it again would repeat its errors.
    if (n != facts::kMainForm) f.places = resolvePlaces(f.src, mainForm, mainPlaces, diag);
    checkPlaces(f.src, f.places, c.summary, mainForm, mainPlaces, diag);
    checkFormFacts(f.src, f.places, diag);
  }
  // The form number is the index, hence one element more than the last number. Absent forms keep a
  // default view, and the range test below keeps stray numbers from indexing outside the vector.
  std::vector<FormView> views(size_t(facts::kLastForm) + 1);
  for (auto& [n, f] : c.forms)
    if (n >= 0 && n <= facts::kLastForm) {
      views[size_t(n)].src = &f.src;
      if (f.src.hasPages() && n > 0) views[size_t(n)].places = &f.places;
    }
  checkCrossFormFacts(views, diag);

  for (auto& [name, lib] : c.libraries) {
    // The order of the conditions matters, as front() may only be called on a list that has pages.
    if (!lib.src.hasPages() || lib.src.pages.front().number != 0)
      diag.error(lib.src.libraryPos, name + " needs a page 0 (the function-key help screen)");
    lib.layout = buildLayout(lib.src, diag);
    checkPages(lib.src, lib.layout, diag);
    lib.places = resolvePlaces(lib.src, nullptr, nullptr, diag);
    lib.stream = encodeItemStream(lib.src, lib.layout);
  }
  // The streams are made only now, so anything that reads them, such as checkStores and
  // libraryFile, has to come later.
  for (auto& [n, f] : c.forms)
    if (f.src.hasPages() && n > 0) f.stream = encodeItemStream(f.src, f.layout);
  checkStores(c, diag);

  std::map<int, const SourceFile*> formSources;
  for (const auto& [n, f] : c.forms) formSources[n] = &f.src;
  for (const SourceText* t : printSources) {
    PrintFiles files = compilePrintSource(t->path, t->text, formSources, diag);
    // An empty name leaves nothing to file the output under, so the result is dropped.
    if (files.name.empty()) continue;
    if (c.dataFiles.count(files.name + ".P91")) {
      diag.error({t->path, 1}, files.name + ".P91 has two print sources");
      continue;
    }
    // With the name SCHA this stores SCHA.P91 and, if there is a dot file, DOTSCHA.P91. Overlays
    // go in under their own names with .HP.
    c.dataFiles[files.name + ".P91"] = std::move(files.file);
    if (!files.dotFile.empty()) c.dataFiles["DOT" + files.name + ".P91"] = std::move(files.dotFile);
    for (auto& [overlay, image] : files.overlays) {
      // The first image of an overlay is kept; the rest of this print source is still stored.
      if (c.dataFiles.count(overlay + ".HP")) {
        diag.error({t->path, 1}, "the overlay " + overlay + " is the image of a page of another print source");
        continue;
      }
      c.dataFiles[overlay + ".HP"] = std::move(image);
    }
  }

  // These two are built from the forms as a whole, so all print names, titles and streams must be
  // final.
  c.dataFiles["FORMS.S91"] = formsListFile(c);
  c.dataFiles["KEV91.S91"] = libraryFile(c);
  for (const std::string& name : kLibraries) {
    auto it = c.libraries.find(name);
    // A missing library still gets a file, holding a single '~', so a partial compilation has all
    // four names.
    c.dataFiles[name] = it == c.libraries.end() ? Bytes{'~'} : it->second.stream;
  }
  c.generated = generatedCode(c);
  c.listing = listingText(c);
  return c;
}

// Stores paths relative to dir with a forward slash, such as forms/07_x.frm, which is the shape
// that compileSources tests and messages show.
std::vector<SourceText> readSourceFolder(const std::string& dir, Diagnostics& diag) {
  std::vector<SourceText> out;
  auto readFile = [&](const fs::path& p, const std::string& rel) {
    // Binary mode keeps line ends as they are on disk on every platform.
    std::ifstream in(p, std::ios::binary);
    if (!in) {
      diag.error(rel + ": cannot be read");
      return;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out.push_back({rel, s.str()});
  };
  for (const char* sub : {"forms", "screens", "printers", "print", "letters", "organizer"}) {
    fs::path d = fs::path(dir) / sub;
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code the iterator comes back empty for a folder that cannot be opened, so a
    // missing folder adds no sources and throws nothing here.
    for (const auto& e : fs::directory_iterator(d, ec)) {
      std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".frm" || ext == ".scr" || ext == ".driver" || ext == ".prt" || ext == ".ltr" || ext == ".org")) files.push_back(e.path());
    }
    // Directory order is unspecified. Sorting makes the order of messages, and which of two
    // duplicates comes first, the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) readFile(p, std::string(sub) + "/" + p.filename().string());
  }
  fs::path summary = fs::path(dir) / "summary.lst";
  // An absent summary is passed over here; a complete compilation reports it.
  if (fs::exists(summary)) readFile(summary, "summary.lst");
  return out;
}

// The result covers all of diag, so it is false after earlier compile errors too, even if every
// file was written.
bool writeOutputs(const Compilation& c, const std::string& dist, const std::string& generated,
                  const std::string& listing, Diagnostics& diag) {
  std::error_code ec;
  fs::create_directories(dist, ec);
  fs::create_directories(generated, ec);
  // A file whose content is unchanged is left alone, so that what depends
  // on it is not rebuilt.
  auto write = [&](const fs::path& p, const void* data, size_t size) {
    std::ifstream old(p, std::ios::binary);
    if (old) {
      std::string have((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
      // The size is compared first, so memcmp never reads beyond the shorter of the two.
      if (have.size() == size && std::memcmp(have.data(), data, size) == 0) return;
    }
    // The listing may lie in a folder that is neither dist nor generated, so the parent is created
    // for each file.
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out) diag.error(p.string() + ": cannot be written");
  };
  for (const auto& [name, bytes] : c.dataFiles) write(fs::path(dist) / name, bytes.data(), bytes.size());
  for (const auto& [name, text] : c.generated) write(fs::path(generated) / name, text.data(), text.size());
  // An empty path means that no listing is wanted.
  if (!listing.empty()) write(listing, c.listing.data(), c.listing.size());
  return diag.ok();
}

}  // namespace kevdata
