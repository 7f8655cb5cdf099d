/*
 * One list macro holds every icon and is expanded twice: into a named string constant per row, for
 * use as a label's text, and into the kAll table, for code that walks the whole set. A new row
 * therefore reaches both, and neither can hold an icon the other lacks. All of it is inline
 * constexpr, so any number of sources may include the header.
 */
#pragma once
// Material Icons glyphs as UTF-8 strings, for a Text whose font is
// Font::Icons(). Every entry is checked against the installed font by
// tests/platform/sdl (IconsTest): a code point the font lacks draws nothing.
//
//   label->font = Font::Icons(); label->text = icons::Undo;

namespace tess::icons {

// X(Identifier, font name, code point, UTF-8)
#define TESS_ICONS(X) \
    X(Menu, "menu", 0xE5D2, "\xee\x97\x92") \
    X(Undo, "undo", 0xE166, "\xee\x85\xa6") \
    X(Redo, "redo", 0xE15A, "\xee\x85\x9a") \
    X(Backspace, "backspace", 0xE14A, "\xee\x85\x8a") \
    X(Edit, "edit", 0xE3C9, "\xee\x8f\x89") \
    X(AutoFixHigh, "auto_fix_high", 0xE663, "\xee\x99\xa3") \
    X(Palette, "palette", 0xE40A, "\xee\x90\x8a") \
    X(Language, "language", 0xE894, "\xee\xa2\x94") \
    X(Refresh, "refresh", 0xE5D5, "\xee\x97\x95") \
    X(ArrowBack, "arrow_back", 0xE5C4, "\xee\x97\x84") \
    X(ChevronLeft, "chevron_left", 0xE5CB, "\xee\x97\x8b") \
    X(ChevronRight, "chevron_right", 0xE5CC, "\xee\x97\x8c") \
    X(MusicNote, "music_note", 0xE405, "\xee\x90\x85") \
    X(MusicOff, "music_off", 0xE440, "\xee\x91\x80") \
    X(VolumeUp, "volume_up", 0xE050, "\xee\x81\x90") \
    X(VolumeOff, "volume_off", 0xE04F, "\xee\x81\x8f") \
    X(Lightbulb, "lightbulb", 0xE0F0, "\xee\x83\xb0") \
    X(LightbulbOutline, "lightbulb_outline", 0xE90F, "\xee\xa4\x8f") \
    X(Star, "star", 0xE838, "\xee\xa0\xb8") \
    X(StarBorder, "star_border", 0xE83A, "\xee\xa0\xba") \
    X(Close, "close", 0xE5CD, "\xee\x97\x8d") \
    X(Check, "check", 0xE5CA, "\xee\x97\x8a") \
    X(CheckCircle, "check_circle", 0xE86C, "\xee\xa1\xac") \
    X(GridOn, "grid_on", 0xE3EC, "\xee\x8f\xac") \
    X(GridOff, "grid_off", 0xE3EB, "\xee\x8f\xab") \
    X(Info, "info", 0xE88E, "\xee\xa2\x8e") \
    X(Warning, "warning", 0xE002, "\xee\x80\x82") \
    X(BarChart, "bar_chart", 0xE26B, "\xee\x89\xab") \
    X(PlayArrow, "play_arrow", 0xE037, "\xee\x80\xb7") \
    X(Pause, "pause", 0xE034, "\xee\x80\xb4") \
    X(SwapHoriz, "swap_horiz", 0xE8D4, "\xee\xa3\x94") \
    X(FormatSize, "format_size", 0xE245, "\xee\x89\x85") \
    X(Settings, "settings", 0xE8B8, "\xee\xa2\xb8") \
    X(Timer, "timer", 0xE425, "\xee\x90\xa5") \
    X(EmojiEvents, "emoji_events", 0xEA23, "\xee\xa8\xa3") \
    X(HelpOutline, "help_outline", 0xE8FD, "\xee\xa3\xbd") \
    X(Brush, "brush", 0xE3AE, "\xee\x8e\xae") \
    X(Clear, "clear", 0xE14C, "\xee\x85\x8c") \
    X(Delete, "delete", 0xE872, "\xee\xa1\xb2") \
    X(Add, "add", 0xE145, "\xee\x85\x85") \
    X(Remove, "remove", 0xE15B, "\xee\x85\x9b") \
    X(Home, "home", 0xE88A, "\xee\xa2\x8a") \
    X(Tune, "tune", 0xE429, "\xee\x90\xa9") \
    X(RestartAlt, "restart_alt", 0xF053, "\xef\x81\x93") \
    X(Casino, "casino", 0xEB40, "\xee\xad\x80") \
    X(Leaderboard, "leaderboard", 0xF20C, "\xef\x88\x8c") \
    X(TextFields, "text_fields", 0xE262, "\xee\x89\xa2") \
    X(Lock, "lock", 0xE897, "\xee\xa2\x97") \
    X(LockOpen, "lock_open", 0xE898, "\xee\xa2\x98") \
    X(DarkMode, "dark_mode", 0xE51C, "\xee\x94\x9c") \
    X(LightMode, "light_mode", 0xE518, "\xee\x94\x98") \
    X(ColorLens, "color_lens", 0xE3B7, "\xee\x8e\xb7") \
    X(GridView, "grid_view", 0xE9B0, "\xee\xa6\xb0") \
    X(Share, "share", 0xE80D, "\xee\xa0\x8d") \
    X(ContentPaste, "content_paste", 0xE14F, "\xee\x85\x8f") \
    X(Today, "today", 0xE8DF, "\xee\xa3\x9f") \
    X(ContentCopy, "content_copy", 0xE14D, "\xee\x85\x8d") \
    X(Backup, "backup", 0xE864, "\xee\xa1\xa4") \
    X(Restore, "restore", 0xE8B3, "\xee\xa2\xb3") \
    X(EditNote, "edit_note", 0xE745, "\xee\x9d\x85")

// The Undo row becomes `inline constexpr char Undo[] = "\xee\x85\xa6";`. The identifier must be
// valid and unique in this namespace; the name and code point go unused in this expansion.
#define TESS_ICON_CONSTANT(id, name, codePoint, utf8) inline constexpr char id[] = utf8;
// Only the two helper macros are undefined after use; TESS_ICONS stays defined for whoever
// includes the header.
TESS_ICONS(TESS_ICON_CONSTANT)
#undef TESS_ICON_CONSTANT

struct Entry {
    const char* name;  // the font's own name, e.g. "auto_fix_high"
    // Written in the row apart from the UTF-8 bytes, so the two must be kept in step by hand.
    // 0xE166 splits into the bits 1110, 000101 and 100110, which give the bytes EE 85 A6.
    char32_t codePoint;
    // Zero-terminated, with three bytes before the end, as UTF-8 needs for the code points listed.
    // Compare it with a constant by content, not by address: the constant is an array of its own.
    const char* utf8;
};

// The comma at the end separates the rows once expanded; the one left after the last row is
// allowed in an initializer list.
#define TESS_ICON_ENTRY(id, name, codePoint, utf8) Entry{name, codePoint, utf8},
// The length follows from the number of rows and the order is the list's. There is no end marker,
// so walk it with a range-for or by its size.
inline constexpr Entry kAll[] = {TESS_ICONS(TESS_ICON_ENTRY)};
#undef TESS_ICON_ENTRY

}  // namespace tess::icons
