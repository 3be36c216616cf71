// The terminal backend: screen memory shown through ncursesw, code page 437
// as Unicode, the sixteen IBM colours, blink and the cursor. Only cells that
// changed are drawn. The terminal is given back on every way out: normal
// exit, fatal exit, the usual termination signals and crashes.
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/video_internal.h"

namespace platform {
namespace {

constexpr int kCells = kScreenRows * kScreenColumns;
constexpr int kIbmToCurses[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
// The adapter's own sixteen colours in the 256-colour palette, so that brown
// is brown and light grey is not white whatever the terminal's theme.
constexpr int kIbmTo256[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

volatile std::sig_atomic_t resizePending = 0;
bool terminalActive = false;

void giveBackTerminal() {
  if (!terminalActive) return;
  terminalActive = false;
  endwin();
}

void onResize(int) { resizePending = 1; }

void onTerminationSignal(int sig) {
  giveBackTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void installSignalHandlers() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = onResize;
  sigaction(SIGWINCH, &sa, nullptr);  // before ncurses, which then keeps its own away
  sa.sa_handler = onTerminationSignal;
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL})
    sigaction(sig, &sa, nullptr);
  std::atexit(giveBackTerminal);
}

bool utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Plain characters for terminals without a UTF-8 locale.
char asciiFor(uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) return char(byte);
  if (byte == 0 || byte == 0xFF) return ' ';
  if (byte == 0xCD || byte == 0xC4) return '-';
  if (byte == 0xBA || byte == 0xB3) return '|';
  if (byte >= 0xB0 && byte <= 0xB2) return '#';
  if (byte >= 0xDB && byte <= 0xDF) return '#';
  if (byte >= 0xB4 && byte <= 0xDA) return '+';
  return '?';
}

enum class Colours { Sixteen, Eight, None };

class TerminalVideo;
TerminalVideo* activeVideo = nullptr;

class TerminalVideo : public VideoBackend {
 public:
  bool start(std::string& error) {
    std::setlocale(LC_CTYPE, "");
    if (!utf8Locale()) std::setlocale(LC_CTYPE, "C.UTF-8");
    unicode_ = utf8Locale();
    installSignalHandlers();
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) {
      const char* term = std::getenv("TERM");
      error = std::string("the terminal type '") + (term ? term : "") + "' is not known here";
      return false;
    }
    set_term(screen_);
    terminalActive = true;
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);  // the key decoder reads the terminal's own bytes
    meta(stdscr, FALSE);    // xterm then sends Alt keys as ESC and the key, not as 8-bit characters
    typeahead(-1);          // draw completely even while keys are arriving
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    setUpColours();
    checkSize();
    return true;
  }

  ~TerminalVideo() override {
    restore();
    if (activeVideo == this) activeVideo = nullptr;
  }

  void present(const Cell* cells, int cursorRow, int cursorColumn, bool cursorVisible) override {
    if (!terminalActive) return;
    std::memcpy(latest_, cells, sizeof latest_);
    latestRow_ = cursorRow, latestColumn_ = cursorColumn, latestVisible_ = cursorVisible;
    havePicture_ = true;
    if (tooSmall_) {
      showSizeNotice();
      return;
    }
    for (int i = 0; i < kCells; ++i) {
      if (valid_ && shown_[i].character == cells[i].character && shown_[i].attribute == cells[i].attribute) continue;
      drawCell(i / kScreenColumns, i % kScreenColumns, cells[i]);
      shown_[i] = cells[i];
    }
    valid_ = true;
    // A cursor of most scan lines is the block cursor; the usual one is a line.
    uint8_t start = 0, end = 0;
    cursorShape(start, end);
    const int visibility = !cursorVisible ? 0 : (end >= start && end - start >= 3) ? 2 : 1;
    if (visibility != cursorShown_) {
      curs_set(visibility);
      cursorShown_ = visibility;
    }
    move(cursorRow - 1, cursorColumn - 1);
    refresh();
  }

  void beep() override {
    if (terminalActive) ::beep();
  }

  bool monochrome() const override { return colours_ == Colours::None; }

  bool tooSmall() const { return tooSmall_; }

  void restore() override {
    giveBackTerminal();
    if (screen_ && !terminalActive) {
      delscreen(screen_);
      screen_ = nullptr;
    }
  }

  void suspend() override {
    if (!terminalActive) return;
    def_prog_mode();
    giveBackTerminal();
    suspended_ = true;
  }

  void resume() override {
    if (!suspended_ || !screen_) return;
    suspended_ = false;
    terminalActive = true;
    reset_prog_mode();
    // The child drew on the terminal and may have changed its size.
    cursorShown_ = -1;
    resized();
  }

  void resized() {
    struct winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) resizeterm(ws.ws_row, ws.ws_col);
    checkSize();
    valid_ = false;
    noticeShown_ = false;
    clearok(curscr, TRUE);
    erase();
    if (havePicture_) {
      Cell copy[kCells];
      std::memcpy(copy, latest_, sizeof copy);
      present(copy, latestRow_, latestColumn_, latestVisible_);
    } else {
      refresh();
    }
  }

 private:
  // Colour pair of a foreground and background. Pair 0 cannot be set with
  // init_pair, and a terminal of eight colours has just 64 pairs: light grey
  // on black is pair 0, its colours given with assume_default_colors.
  static short pairNumber(int fg, int bg, int foregrounds) { return short((bg * foregrounds + fg) ^ 7); }

  void setUpColours() {
    colours_ = Colours::None;
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 8 * 16) {
      colours_ = Colours::Sixteen;
      auto colour = [](int ibm) { return short(COLORS >= 256 ? kIbmTo256[ibm] : kIbmToCurses[ibm & 7] + (ibm & 8)); };
      assume_default_colors(colour(7), colour(0));
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg)
          if (const short pair = pairNumber(fg, bg, 16)) init_pair(pair, colour(fg), colour(bg));
    } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
      colours_ = Colours::Eight;
      assume_default_colors(COLOR_WHITE, COLOR_BLACK);
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
          if (const short pair = pairNumber(fg, bg, 8)) init_pair(pair, short(kIbmToCurses[fg]), short(kIbmToCurses[bg]));
    }
  }

  void checkSize() { tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns; }

  // Background intensity is the blink bit, shown as blink as the adapter did.
  void attributesOf(uint8_t a, attr_t& attrs, short& pair) const {
    const int fg = a & 0x0F, bg = (a >> 4) & 0x07;
    attrs = (a & 0x80) ? A_BLINK : A_NORMAL;
    pair = 0;
    switch (colours_) {
      case Colours::Sixteen:
        pair = pairNumber(fg, bg, 16);
        break;
      case Colours::Eight:
        pair = pairNumber(fg & 7, bg, 8);
        if (fg & 8) attrs |= A_BOLD;
        break;
      case Colours::None:
        // The monochrome adapter: 0x70 reverse, foreground 1 underlined,
        // intensity bold, foreground equal to background blank.
        if (bg == 7 && (fg & 7) == 0) attrs |= A_REVERSE;
        else if ((fg & 7) == 1) attrs |= A_UNDERLINE;
        if (fg & 8) attrs |= A_BOLD;
        if ((fg & 7) == 0 && bg == 0) attrs |= A_INVIS;
        break;
    }
  }

  void drawCell(int row, int column, const Cell& cell) {
    attr_t attrs;
    short pair;
    attributesOf(cell.attribute, attrs, pair);
    if (unicode_) {
      wchar_t text[2] = {wchar_t(cp437ToUnicode(cell.character)), 0};
      cchar_t cc;
      setcchar(&cc, text, attrs, pair, nullptr);
      mvadd_wch(row, column, &cc);
    } else {
      mvaddch(row, column, chtype(static_cast<unsigned char>(asciiFor(cell.character))) | attrs | COLOR_PAIR(pair));
    }
  }

  void showSizeNotice() {
    if (noticeShown_) return;
    noticeShown_ = true;
    valid_ = false;
    erase();
    const std::string lines[] = {
        "KEV91 needs a window of at least 80 x 25 characters.",
        "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
        "Make it larger to go on.",
    };
    int row = 0;
    for (const std::string& text : lines)
      for (size_t at = 0; at < text.size() && row < LINES; at += size_t(COLS)) mvaddnstr(row++, 0, text.c_str() + at, COLS);
    curs_set(0);
    cursorShown_ = 0;
    refresh();
  }

  SCREEN* screen_ = nullptr;
  Colours colours_ = Colours::None;
  bool unicode_ = true;
  bool tooSmall_ = false, noticeShown_ = false, valid_ = false, havePicture_ = false, suspended_ = false;
  int cursorShown_ = -1;
  Cell shown_[kCells];
  Cell latest_[kCells];
  int latestRow_ = 1, latestColumn_ = 1;
  bool latestVisible_ = false;
};

}  // namespace

std::unique_ptr<VideoBackend> makeTerminalVideo(std::string& error) {
  auto video = std::make_unique<TerminalVideo>();
  if (!video->start(error)) return nullptr;
  activeVideo = video.get();
  return video;
}

bool terminalTooSmall() { return activeVideo && terminalActive && activeVideo->tooSmall(); }

void handleTerminalResize() {
  if (!resizePending) return;
  resizePending = 0;
  if (activeVideo && terminalActive) activeVideo->resized();
}

}  // namespace platform
