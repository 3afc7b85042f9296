// Checks the resources that a program carries, read from its file:
//
//   check_resources PROGRAM (menu | accelerators | strings | icons | dialogs | version | manifest)
//
// Every resource must be in Japanese, but for the manifest, which the system
// reads for the program as it starts it. Prints each difference; the exit
// status is 0 when there is none, 1 otherwise, 2 when the program cannot be
// read.
#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The only language the lookups below accept; a resource present only under another language
// counts as missing.
const WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
// The program's file, loaded as data by wmain and read by every check.
HMODULE g_hProgram = nullptr;
// Raised by Expect and Present and by the failures of the version and manifest checks; wmain turns
// it into the exit status.
int g_nDifferences = 0;

void Print(const std::wstring& strText) {
  for (wchar_t c : strText) {
    if (c >= 0x20 && c < 0x7F) {
      std::fputc(static_cast<int>(c), stdout);
    } else {
      std::printf("\\u%04X", static_cast<unsigned>(c));
    }
  }
}

// Counts and prints a difference only when bRight is false; the line gives what was checked, the
// actual value and the expected one, each in brackets.
void Expect(bool bRight, const std::wstring& strWhat, const std::wstring& strActual, const std::wstring& strExpected) {
  if (bRight) return;
  ++g_nDifferences;
  Print(strWhat + L": [" + strActual + L"], expected [" + strExpected + L"]");
  std::printf("\n");
}

void ExpectText(const std::wstring& strWhat, const std::wstring& strActual, const std::wstring& strExpected) {
  Expect(strActual == strExpected, strWhat, strActual, strExpected);
}

// Booleans passed here compare as 0 and 1, which is how the checks below test single flags.
void ExpectNumber(const std::wstring& strWhat, long long nActual, long long nExpected) {
  Expect(nActual == nExpected, strWhat, std::to_wstring(nActual), std::to_wstring(nExpected));
}

// The bytes of a Japanese resource; empty when there is none.
std::vector<BYTE> Resource(const wchar_t* pType, int nId) {
  // FindResourceExW looks only under the Japanese language id, and the bytes are copied out of the
  // loaded resource so the vector stands on its own.
  HRSRC hFound = FindResourceExW(g_hProgram, pType, MAKEINTRESOURCEW(nId), kJapanese);
  if (hFound == nullptr) return {};
  const BYTE* pData = static_cast<const BYTE*>(LockResource(LoadResource(g_hProgram, hFound)));
  return std::vector<BYTE>(pData, pData + SizeofResource(g_hProgram, hFound));
}

// Used as a guard: the missing resource is counted once here and the caller skips its detailed
// checks.
bool Present(const wchar_t* pType, int nId, const wchar_t* pWhat) {
  if (!Resource(pType, nId).empty()) return true;
  ++g_nDifferences;
  Print(std::wstring(pWhat) + L" " + std::to_wstring(nId) + L" is missing in Japanese\n");
  return false;
}

// --- menu -------------------------------------------------------------------

struct CItem {
  const wchar_t* pText;  // null for a separator
  UINT nId;
  bool bGrayed;
};
// A top-level menu entry and the items of its drop-down, in order.
struct CPopup {
  const wchar_t* pText;
  std::vector<CItem> items;
};

// Compares menu 128 entry by entry by position, so an inserted or reordered item shows as
// differences from that point on.
void CheckMenu() {
  if (!Present(MAKEINTRESOURCEW(4), 128, L"menu")) return;
  const std::vector<CPopup> expected = {
      {L"ﾌｧｲﾙ(&F)",
       {{L"新規作成(&N)\tCtrl+N", 57600, false},
        {L"開く(&O)...\tCtrl+O", 57601, false},
        {L"上書き保存(&S)\tCtrl+S", 57603, false},
        {L"名前を付けて保存(&A)...", 57604, false},
        {nullptr, 0, false},
        {L"最近使ったﾌｧｲﾙ", 57616, true},
        {nullptr, 0, false},
        {L"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", 57665, false}}},
      {L"編集(&E)",
       {{L"元に戻す(&U)\tCtrl+Z", 57643, false},
        {nullptr, 0, false},
        {L"切り取り(&T)\tCtrl+X", 57635, false},
        {L"ｺﾋﾟｰ(&C)\tCtrl+C", 57634, false},
        {L"貼り付け(&P)\tCtrl+V", 57637, false}}},
      {L"ﾍﾙﾌﾟ(&H)", {{L"Dravel03 のﾊﾞｰｼﾞｮﾝ情報(&A)...", 57664, false}}},
  };
  HMENU hMenu = LoadMenuW(g_hProgram, MAKEINTRESOURCEW(128));
  // Reads an entry's text by position into a zero-filled buffer, so an entry without text comes
  // back empty.
  auto text = [](HMENU h, int nPos) {
    wchar_t buffer[256] = {};
    GetMenuStringW(h, static_cast<UINT>(nPos), buffer, 256, MF_BYPOSITION);
    return std::wstring(buffer);
  };
  ExpectNumber(L"menu popups", GetMenuItemCount(hMenu), static_cast<long long>(expected.size()));
  for (size_t p = 0; p < expected.size(); ++p) {
    const int nPopup = static_cast<int>(p);
    ExpectText(L"popup " + std::to_wstring(p), text(hMenu, nPopup), expected[p].pText);
    HMENU hPopup = GetSubMenu(hMenu, nPopup);
    if (hPopup == nullptr) continue;
    const std::vector<CItem>& items = expected[p].items;
    ExpectNumber(L"items of popup " + std::to_wstring(p), GetMenuItemCount(hPopup),
                 static_cast<long long>(items.size()));
    // Bounded by both the expected and the actual count, so a shorter menu reports its count
    // difference and is not read past its end.
    for (size_t i = 0; i < items.size() && static_cast<int>(i) < GetMenuItemCount(hPopup); ++i) {
      const int nItem = static_cast<int>(i);
      const std::wstring strWhere = L"item " + std::to_wstring(p) + L"." + std::to_wstring(i);
      const UINT nState = GetMenuState(hPopup, static_cast<UINT>(nItem), MF_BYPOSITION);
      if (items[i].pText == nullptr) {
        // A separator is recognised by its MF_SEPARATOR state alone; its text and command are not
        // compared.
        ExpectNumber(strWhere + L" separator", (nState & MF_SEPARATOR) != 0, 1);
        continue;
      }
      ExpectText(strWhere, text(hPopup, nItem), items[i].pText);
      ExpectNumber(strWhere + L" command", GetMenuItemID(hPopup, nItem), items[i].nId);
      // Only the grayed state is checked; other state bits are not compared.
      ExpectNumber(strWhere + L" grayed", (nState & MF_GRAYED) != 0, items[i].bGrayed);
    }
  }
}

// --- accelerators -----------------------------------------------------------

void CheckAccelerators() {
  // Accelerator table 128 must hold exactly these entries in this order, each with its flags, key
  // and command.
  if (!Present(MAKEINTRESOURCEW(9), 128, L"accelerators")) return;
  // Every entry uses virtual-key codes, so FVIRTKEY is part of each expected flag value.
  const BYTE kCtrl = FVIRTKEY | FCONTROL, kShift = FVIRTKEY | FSHIFT, kAlt = FVIRTKEY | FALT;
  const ACCEL expected[] = {
      {kCtrl, 'N', 57600},        {kCtrl, 'O', 57601},       {kCtrl, 'S', 57603},        {kCtrl, 'Z', 57643},
      {kCtrl, 'X', 57635},        {kCtrl, 'C', 57634},       {kCtrl, 'V', 57637},        {kAlt, VK_BACK, 57643},
      {kShift, VK_DELETE, 57635}, {kCtrl, VK_INSERT, 57634}, {kShift, VK_INSERT, 57637}, {FVIRTKEY, VK_F6, 57680},
      {kShift, VK_F6, 57681},
  };
  HACCEL hAccel = LoadAcceleratorsW(g_hProgram, MAKEINTRESOURCEW(128));
  // Called first with no buffer to learn the entry count, then again to copy that many entries.
  const int nCount = CopyAcceleratorTableW(hAccel, nullptr, 0);
  std::vector<ACCEL> actual(static_cast<size_t>(nCount));
  CopyAcceleratorTableW(hAccel, actual.data(), nCount);
  const size_t nExpected = sizeof expected / sizeof expected[0];
  ExpectNumber(L"accelerators", nCount, static_cast<long long>(nExpected));
  for (size_t i = 0; i < nExpected && i < actual.size(); ++i) {
    const std::wstring strWhere = L"accelerator " + std::to_wstring(i);
    // Bit 0x80 is masked off before comparing, so only the modifier and virtual-key flags count.
    ExpectNumber(strWhere + L" flags", actual[i].fVirt & ~0x80, expected[i].fVirt);
    ExpectNumber(strWhere + L" key", actual[i].key, expected[i].key);
    ExpectNumber(strWhere + L" command", actual[i].cmd, expected[i].cmd);
  }
}

// --- strings ----------------------------------------------------------------

// The string `nId`, from the Japanese block that holds it.
std::wstring String(int nId, bool& bFound) {
  // String ids are stored sixteen to a block: block nId / 16 + 1 holds the string at index nId %
  // 16; for 57345 that is block 3585, index 1.
  const std::vector<BYTE> block = Resource(MAKEINTRESOURCEW(6), nId / 16 + 1);
  bFound = false;
  size_t nPos = 0;
  // Each entry is a WORD length in UTF-16 units followed by that many units with no terminating
  // zero, so the walk skips whole entries until it reaches the index; it stops when fewer than two
  // bytes remain.
  for (int i = 0; nPos + 2 <= block.size(); ++i) {
    WORD nLength;
    std::memcpy(&nLength, &block[nPos], 2);
    nPos += 2;
    if (i == nId % 16) {
      // A zero length marks an absent string, which returns empty with bFound false; a missing
      // block returns empty the same way.
      bFound = nLength > 0;
      std::wstring strText(nLength, L'\0');
      std::memcpy(strText.data(), &block[nPos], nLength * 2u);
      return strText;
    }
    nPos += nLength * 2u;
  }
  return std::wstring();
}

void CheckStrings() {
  struct {
    int nId;
    const wchar_t* pText;
  } expected[] = {
      {128, L"Dravel03\n\nDravel\n\n\nDravel03.Document\nDravel Document"},
      {57344, L"Dravel03"},
      {57345, L"ﾚﾃﾞｨ"},
      {57600, L"新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
      {57601, L"既存のﾌｧｲﾙを開く\n開く"},
      {57602, L"作業中のﾌｧｲﾙを閉じる\n閉じる"},
      {57603, L"作業中のﾌｧｲﾙを上書きして保存\n保存"},
      {57604, L"作業中のﾌｧｲﾙを新しい名前で保存\n名前をつけて保存"},
      {57632, L"選択範囲を消去\n消去"},
      {57633, L"すべて消去\nすべて消去"},
      {57634, L"選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\nｺﾋﾟｰ"},
      {57635, L"選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存\n切り取り"},
      {57636, L"指定した文字列の検索\n検索"},
      {57637, L"ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け\n貼り付け"},
      {57640, L"直前に行った動作を繰り返す\n繰り返し"},
      {57641, L"指定した文字列を他の文字列で置換\n置換"},
      {57642, L"ﾌｧｲﾙ内のすべてを選択\nすべて選択"},
      {57643, L"直前に行った動作を元に戻す\n元に戻す"},
      {57644, L"直前に行った動作を繰り返す\n繰り返す"},
      {57653, L"作業中のｳｨﾝﾄﾞｳを分割\n分割"},
      {57664, L"ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
      {57665, L"ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
      {57680, L"次のｳｨﾝﾄﾞｳに切り替える\n次のﾍﾟｲﾝ"},
      {57681, L"前のｳｨﾝﾄﾞｳに切り替える\n前のﾍﾟｲﾝ"},
      {59136, L"EXT"},
      {59137, L"CAP"},
      {59138, L"NUM"},
      {59139, L"SCRL"},
      {59140, L"上書"},
      {59141, L"記録"},
      {59142, L"ｶﾅ"},
  };
  // Here only the text matters: an absent string reads as empty and fails any non-empty
  // expectation.
  for (const auto& e : expected) {
    bool bFound = false;
    ExpectText(L"string " + std::to_wstring(e.nId), String(e.nId, bFound), e.pText);
  }
  // Ids 57616 to 57631 are exactly block 3602, indices 0 to 15, and all sixteen must hold the same
  // text.
  for (int nId = 57616; nId <= 57631; ++nId) {
    bool bFound = false;
    ExpectText(L"string " + std::to_wstring(nId), String(nId, bFound), L"指定のﾌｧｲﾙを開く");
  }
  // Nothing between the program's strings that it does not list.
  for (int nId : {129, 57346, 57605, 57615, 57638, 57639, 57645, 57666, 57682, 59143}) {
    bool bFound = false;
    // The text is ignored; only whether the entry has a nonzero length is compared.
    String(nId, bFound);
    ExpectNumber(L"string " + std::to_wstring(nId) + L" present", bFound, 0);
  }
}

// --- icons ------------------------------------------------------------------

#pragma pack(push, 2)
struct CGroupEntry {
  // Fourteen bytes per entry, which the 2-byte packing keeps by not padding before the DWORD; the
  // entries follow a six-byte header whose WORD at offset 4 is the image count.
  BYTE nWidth, nHeight, nColors, nReserved;
  WORD nPlanes, nBitCount;
  DWORD nBytes;
  WORD nId;
};
#pragma pack(pop)

void CheckIcons() {
  // Groups 128 and 129 are each checked; a missing group is counted and the next one is still
  // checked.
  for (int nId : {128, 129}) {
    if (!Present(MAKEINTRESOURCEW(14), nId, L"icon group")) continue;
    const std::vector<BYTE> group = Resource(MAKEINTRESOURCEW(14), nId);
    WORD nCount = 0;
    std::memcpy(&nCount, &group[4], 2);
    const std::wstring strWhere = L"icon " + std::to_wstring(nId);
    ExpectNumber(strWhere + L" images", nCount, 2);
    bool bBig = false, bSmall = false;
    // The bound stops at the last entry that fits in the group's bytes, so a count larger than the
    // data reads no further.
    for (WORD i = 0; i < nCount && 6 + (i + 1) * sizeof(CGroupEntry) <= group.size(); ++i) {
      CGroupEntry entry;
      std::memcpy(&entry, &group[6 + i * sizeof(CGroupEntry)], sizeof entry);
      // Every image of the group must be 4 bits per pixel with 16 colours; the sizes need only
      // include one 32x32 and one 16x16.
      ExpectNumber(strWhere + L" bits per pixel", entry.nBitCount, 4);
      ExpectNumber(strWhere + L" colours", entry.nColors, 16);
      bBig |= entry.nWidth == 32 && entry.nHeight == 32;
      bSmall |= entry.nWidth == 16 && entry.nHeight == 16;
      // Each entry names its image by id, which must exist as its own Japanese icon resource.
      Present(MAKEINTRESOURCEW(3), entry.nId, L"icon image");
    }
    ExpectNumber(strWhere + L" has 32x32", bBig, 1);
    ExpectNumber(strWhere + L" has 16x16", bSmall, 1);
  }
}

// --- dialogs ----------------------------------------------------------------

// Reads a classic dialog template.
class CTemplateReader {
 public:
  // Reads front to back from position 0; every read advances the position, even past the end.
  explicit CTemplateReader(std::vector<BYTE> data) : m_data(std::move(data)) {}
  DWORD Dword() {
    DWORD n = 0;
    // Past the end the read yields 0 instead of touching memory beyond the vector, so a short
    // template turns into zero values and failed comparisons.
    if (m_nPos + 4 <= m_data.size()) std::memcpy(&n, &m_data[m_nPos], 4);
    m_nPos += 4;
    return n;
  }
  WORD Word() {
    WORD n = 0;
    if (m_nPos + 2 <= m_data.size()) std::memcpy(&n, &m_data[m_nPos], 2);
    m_nPos += 2;
    return n;
  }
  short Short() { return static_cast<short>(Word()); }
  // A string or, after 0xFFFF, a number written as "#n".
  std::wstring Text() {
    WORD c = Word();
    // The ordinal form: for example 0xFFFF then 128 gives "#128".
    if (c == 0xFFFF) return L"#" + std::to_wstring(Word());
    std::wstring s;
    // Stops at the terminating zero; since Word returns 0 past the end, a missing terminator also
    // ends the loop.
    for (; c != 0 && m_nPos <= m_data.size(); c = Word()) s += static_cast<wchar_t>(c);
    return s;
  }
  // Rounds the position up to a multiple of four, e.g. 58 to 60, where each control's template
  // begins.
  void Align() { m_nPos = (m_nPos + 3) & ~size_t(3); }

 private:
  std::vector<BYTE> m_data;
  size_t m_nPos = 0;
};

struct CControl {
  const wchar_t* pClass;  // "#130" is a static control, "#128" a button
  const wchar_t* pText;
  int nId;
  short x, y, cx, cy;
  DWORD nStyleBits;  // bits the control's style must have
};

// Walks the template in its fixed order (header, menu, class, caption, font, then each control),
// so every read must happen even when its value is not checked; skipping one would shift all later
// fields.
void CheckDialog(int nId, DWORD nStyle, const wchar_t* pCaption, short cx, short cy,
                 const std::vector<CControl>& controls) {
  if (!Present(MAKEINTRESOURCEW(5), nId, L"dialog")) return;
  const std::wstring strWhere = L"dialog " + std::to_wstring(nId);
  CTemplateReader reader(Resource(MAKEINTRESOURCEW(5), nId));
  const DWORD nActualStyle = reader.Dword();
  // DS_SETFONT is left out of the style comparison and checked on its own below.
  ExpectNumber(strWhere + L" style", nActualStyle & ~DS_SETFONT, nStyle);
  reader.Dword();  // extended style
  const WORD nCount = reader.Word();
  // The dialog's x and y are read and not compared; only its size is.
  reader.Short();
  reader.Short();
  ExpectNumber(strWhere + L" width", reader.Short(), cx);
  ExpectNumber(strWhere + L" height", reader.Short(), cy);
  ExpectText(strWhere + L" menu", reader.Text(), L"");
  ExpectText(strWhere + L" class", reader.Text(), L"");
  ExpectText(strWhere + L" caption", reader.Text(), pCaption);
  ExpectNumber(strWhere + L" has a font", (nActualStyle & DS_SETFONT) != 0, 1);
  // The point size and face name follow the caption only because the font flag is set; they are
  // read whether or not it is.
  ExpectNumber(strWhere + L" font size", reader.Word(), 9);
  ExpectText(strWhere + L" font", reader.Text(), L"ＭＳ Ｐゴシック");
  ExpectNumber(strWhere + L" controls", nCount, static_cast<long long>(controls.size()));
  // Bounded by both counts, so a template with fewer controls than expected stops after its last
  // one.
  for (size_t i = 0; i < controls.size() && i < nCount; ++i) {
    const CControl& c = controls[i];
    const std::wstring strControl = strWhere + L" control " + std::to_wstring(i);
    reader.Align();
    const DWORD nControlStyle = reader.Dword();
    reader.Dword();
    ExpectNumber(strControl + L" x", reader.Short(), c.x);
    ExpectNumber(strControl + L" y", reader.Short(), c.y);
    ExpectNumber(strControl + L" width", reader.Short(), c.cx);
    ExpectNumber(strControl + L" height", reader.Short(), c.cy);
    // The id is read as a WORD and made signed, so that 0xFFFF compares equal to the -1 of a
    // static control.
    ExpectNumber(strControl + L" id", static_cast<short>(reader.Word()), c.nId);
    std::wstring strClass = reader.Text();
    // A class stored by name, in any case, is folded into the ordinal form so either spelling of a
    // static control matches.
    if (_wcsicmp(strClass.c_str(), L"Static") == 0) strClass = L"#130";  // by name or by number
    ExpectText(strControl + L" class", strClass, c.pClass);
    ExpectText(strControl + L" text", reader.Text(), c.pText);
    // Only the listed bits must be present; other style bits pass, and 0 requires nothing.
    ExpectNumber(strControl + L" style", nControlStyle & c.nStyleBits, c.nStyleBits);
    const WORD nExtra = reader.Word();
    // Skips the control's creation data, nExtra bytes rounded up to whole words: 3 bytes skip 2
    // words.
    for (WORD k = 0; k < (nExtra + 1) / 2; ++k) reader.Word();
  }
}

// Dialog 100 must have four controls in this order: an icon by ordinal 128, two static texts and a
// default push button with id IDOK.
void CheckDialogs() {
  CheckDialog(100, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, L"Dravel03のﾊﾞｰｼﾞｮﾝ情報", 235, 55,
              {{L"#130", L"#128", -1, 11, 17, 20, 20, SS_ICON},
               {L"#130", L"Dravel03 Version 1.0", -1, 40, 10, 119, 8, SS_NOPREFIX},
               {L"#130", L"Copyright (C) 2026", -1, 40, 25, 119, 8, 0},
               {L"#128", L"OK", IDOK, 178, 7, 50, 14, BS_DEFPUSHBUTTON}});
  // A child without caption or border, and no controls.
  CheckDialog(101, WS_CHILD, L"", 177, 119, {});
}

// --- version record ---------------------------------------------------------

void CheckVersion(const wchar_t* pProgram) {
  // A size of 0 means the file has no version record or cannot be read, which counts as one
  // difference and ends the check.
  const DWORD nSize = GetFileVersionInfoSizeW(pProgram, nullptr);
  std::vector<BYTE> info(nSize);
  if (nSize == 0 || !GetFileVersionInfoW(pProgram, 0, nSize, info.data())) {
    ++g_nDifferences;
    std::printf("no version record\n");
    return;
  }
  VS_FIXEDFILEINFO* pFixed = nullptr;
  UINT nLength = 0;
  // The root path gives the fixed record; if the query fails the pointer stays null and its checks
  // are skipped.
  VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&pFixed), &nLength);
  if (pFixed != nullptr) {
    // Each version is four 16-bit parts packed into two DWORDs; 1, 0, 0, 1 is MS 0x00010000 and LS
    // 0x00000001, which joined give the expected 64-bit value.
    ExpectNumber(L"file version", (static_cast<long long>(pFixed->dwFileVersionMS) << 32) | pFixed->dwFileVersionLS,
                 0x0001000000000001LL);
    ExpectNumber(L"product version",
                 (static_cast<long long>(pFixed->dwProductVersionMS) << 32) | pFixed->dwProductVersionLS,
                 0x0001000000000001LL);
    ExpectNumber(L"file type", pFixed->dwFileType, VFT_APP);
    ExpectNumber(L"system", pFixed->dwFileOS, VOS__WINDOWS32);
  }
  WORD* pTranslation = nullptr;
  VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&pTranslation), &nLength);
  // The translation table is a list of language and code page WORD pairs, four bytes each, and
  // exactly one pair is allowed.
  ExpectNumber(L"translations", nLength / 4, 1);
  if (pTranslation != nullptr && nLength >= 4) {
    ExpectNumber(L"language", pTranslation[0], 0x0411);
    ExpectNumber(L"code page", pTranslation[1], 0x04B0);
  }
  struct {
    const wchar_t* pName;
    const wchar_t* pValue;
  } expected[] = {
      {L"CompanyName", L""},
      {L"FileDescription", L"Dravel03 MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
      {L"FileVersion", L"1, 0, 0, 1"},
      {L"InternalName", L"Dravel03"},
      {L"LegalCopyright", L"Copyright (C) 2026"},
      {L"LegalTrademarks", L""},
      {L"OriginalFilename", L"Dravel03.EXE"},
      {L"ProductName", L"Dravel03 ｱﾌﾟﾘｹｰｼｮﾝ"},
      {L"ProductVersion", L"1, 0, 0, 1"},
  };
  for (const auto& e : expected) {
    wchar_t* pValue = nullptr;
    // The string table is addressed by that same pair, language and code page in hex, so the names
    // are looked up only under the one translation checked above.
    const std::wstring strPath = std::wstring(L"\\StringFileInfo\\041104B0\\") + e.pName;
    const bool bFound = VerQueryValueW(info.data(), strPath.c_str(), reinterpret_cast<void**>(&pValue), &nLength);
    ExpectNumber(std::wstring(e.pName) + L" present", bFound, 1);
    // A present value of zero length is compared as empty.
    if (bFound) ExpectText(e.pName, pValue != nullptr && nLength > 0 ? std::wstring(pValue) : L"", e.pValue);
  }
}

// --- manifest ---------------------------------------------------------------

// The manifest, read as the system reads it when it starts the program: the
// activation context that it makes of the manifest resource.
void CheckManifest(const wchar_t* pProgram) {
  ACTCTXW request = {};
  request.cbSize = sizeof(request);
  // Only the resource name is marked valid, so the context is built from that manifest resource of
  // the file at lpSource.
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = pProgram;
  request.lpResourceName = MAKEINTRESOURCEW(1);  // the manifest that the system takes when it starts the program
  HANDLE hContext = CreateActCtxW(&request);
  if (hContext == INVALID_HANDLE_VALUE) {
    ++g_nDifferences;
    std::printf("no application manifest that the system takes: error %lu\n", GetLastError());
    return;
  }

  // Runs with the rights of whoever starts it.
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel = {};
  // Its result is not tested; if the query fails, the zeroed structure is compared as it stands.
  QueryActCtxW(0, hContext, nullptr, RunlevelInformationInActivationContext, &runLevel, sizeof(runLevel), nullptr);
  ExpectNumber(L"run level", runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  ExpectNumber(L"UI access", runLevel.UiAccess, 0);

  // Windows 7, 8, 8.1, and 10 and 11.
  const std::vector<std::wstring> expectedOs = {
      L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}", L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}",
      L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}", L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}"};
  std::vector<BYTE> compatibility(4096);
  std::vector<std::wstring> os;
  if (QueryActCtxW(0, hContext, nullptr, CompatibilityInformationInActivationContext, compatibility.data(),
                   compatibility.size(), nullptr)) {
    // The elements as Windows 10 and wine lay them out, with a field that
    // the compiler's headers lack.
    struct CElement {
      GUID id;
      ACTCTX_COMPATIBILITY_ELEMENT_TYPE nType;
      ULONGLONG nMaxVersionTested;
    };
    DWORD nCount = 0;
    // The buffer begins with a DWORD element count; the elements hold a ULONGLONG, so the array is
    // 8-byte aligned and starts at offset 8.
    std::memcpy(&nCount, compatibility.data(), sizeof(nCount));
    // Each element is read by copy, and only while a whole one fits in the 4096-byte buffer.
    for (DWORD i = 0; i < nCount && 8 + (i + 1) * sizeof(CElement) <= compatibility.size(); ++i) {
      CElement element;
      std::memcpy(&element, compatibility.data() + 8 + i * sizeof(CElement), sizeof(element));
      // Only operating-system entries are collected, in the manifest's order, so the comparison
      // below is by position.
      if (element.nType != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) continue;
      wchar_t id[40] = {};
      // The braced GUID text takes 38 characters and its terminator, within the 40 reserved.
      StringFromGUID2(element.id, id, 40);
      os.push_back(id);
    }
  }
  ExpectNumber(L"supported systems", static_cast<long long>(os.size()), static_cast<long long>(expectedOs.size()));
  for (size_t i = 0; i < expectedOs.size() && i < os.size(); ++i) {
    ExpectText(L"supported system " + std::to_wstring(i), os[i], expectedOs[i]);
  }

  // Drawn at the display's scale.
  wchar_t dpiAware[64] = {};
  SIZE_T nWritten = 0;
  // The buffer starts zeroed and the result is not checked, so a missing setting compares as an
  // empty text.
  QueryActCtxSettingsW(0, hContext, nullptr, L"dpiAware", dpiAware, 64, &nWritten);
  ExpectText(L"dpiAware", dpiAware, L"true");

  // The common controls of version 6 (the system may redirect 6.0.0.0 to a
  // later 6.x): the one assembly that the program depends on, the second of
  // the context after the program's own.
  std::vector<BYTE> assembly(4096);
  DWORD nIndex = 2;
  std::wstring strIdentity;
  if (QueryActCtxW(0, hContext, &nIndex, AssemblyDetailedInformationInActivationContext, assembly.data(),
                   assembly.size(), nullptr)) {
    const auto* pInfo = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(assembly.data());
    if (pInfo->lpAssemblyEncodedAssemblyIdentity != nullptr) strIdentity = pInfo->lpAssemblyEncodedAssemblyIdentity;
  }
  // rfind from position 0 is a starts-with test on the name and its comma; the version need only
  // begin with "6.".
  const bool bCommonControls = strIdentity.rfind(L"Microsoft.Windows.Common-Controls,", 0) == 0 &&
                               strIdentity.find(L"version=\"6.") != std::wstring::npos;
  Expect(bCommonControls, L"dependent assembly", strIdentity, L"Microsoft.Windows.Common-Controls, version 6");
  // The context is released only here; the early return above happens only when none was created.
  ReleaseActCtx(hContext);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  // Loaded as a data file, so its resources can be read without running any of its code.
  g_hProgram = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (g_hProgram == nullptr) return 2;
  const std::wstring strWhat = argv[2];
  if (strWhat == L"menu") {
    CheckMenu();
  } else if (strWhat == L"accelerators") {
    CheckAccelerators();
  } else if (strWhat == L"strings") {
    CheckStrings();
  } else if (strWhat == L"icons") {
    CheckIcons();
  } else if (strWhat == L"dialogs") {
    CheckDialogs();
  } else if (strWhat == L"version") {
    // The version and manifest checks take the path itself, since they read the file through their
    // own calls instead of the loaded module.
    CheckVersion(argv[1]);
  } else if (strWhat == L"manifest") {
    CheckManifest(argv[1]);
  } else {
    // An unknown check name is treated like an unreadable program and exits with 2.
    return 2;
  }
  return g_nDifferences == 0 ? 0 : 1;
}
