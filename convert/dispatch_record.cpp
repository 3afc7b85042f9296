#include <string_view>

#include "convert/dravel03_doc.h"
#include "convert/pass_state.h"
#include "convert/record_kind.h"
#include "fields/field_list.h"

namespace {

using namespace std::string_view_literals;

// The index of an "lg", "cn" or "cc" record: its first field's last byte.
int32_t IndexCharacter(std::string_view strKey) { return CFieldList::ReadIndex(strKey.substr(strKey.size() - 1)); }

// What the placement reads of a reference line: its first four fields. The
// rest of a long line is not kept.
std::string_view ReferenceFields(std::string_view line) {
  CFieldList fields;
  fields.Split(line, " ");
  const std::string_view last = fields.m_strField[3];
  return line.substr(0, static_cast<size_t>(last.data() - line.data()) + last.size());
}

}  // namespace

std::optional<COutputLine> CDravel03Doc::DispatchRecord(std::string_view line, CPassState& state) {
  // Most lines need only their first field; the others split in full below.
  // Outside a msg block a line that no keyword can begin, a segment most
  // often, is copied on its first byte.
  if (!state.bInMsg) {
    const size_t nStart = line.find_first_not_of(' ');
    if (nStart == std::string_view::npos || !CanStartKeyword(line[nStart])) return COutputLine::AsRead(line);
  }
  const std::string_view strKey = FirstField(line);
  switch (RecordKindOf(strKey)) {
    case RecordKind::kText:
      return FlipTextRecord(line, state.rewritten);
    case RecordKind::kPlacedText:
      return state.bInMsg ? PlaceByReference(state.strReference, line, state.rewritten)
                          : FlipTextRecord(line, state.rewritten);
    case RecordKind::kHeaderQ:
      return COutputLine::NewText("hd"sv);
    case RecordKind::kScales: {
      CFieldList fields;
      fields.Split(line, " ");
      for (int i = 0; i < kScaleCount; ++i) m_nScale[i] = CFieldList::ReadIndex(fields.m_strField[i + 1]);
      return std::nullopt;
    }
    case RecordKind::kHeights: {
      CFieldList fields;
      fields.Split(line, " ");
      for (int i = 1; i < kHeightCount; ++i) m_dHeight[i] = CFieldList::ReadNumber(fields.m_strField[i]);
      return std::nullopt;
    }
    case RecordKind::kOtherHeader:
      return std::nullopt;
    case RecordKind::kLayerGroup:
      m_nLayerGroup = IndexCharacter(strKey);
      return COutputLine::AsRead(line);
    case RecordKind::kSizeIndex:
      m_nSizeIndex = IndexCharacter(strKey);
      if (m_nSizeIndex == 0) {
        CFieldList fields;
        fields.Split(line, " ");
        m_dHeight[0] = CFieldList::ReadNumber(fields.m_strField[2]);
      }
      return COutputLine::AsRead(line);
    case RecordKind::kAlignment:
      m_nAlign = IndexCharacter(strKey);
      return COutputLine::AsRead(line);
    case RecordKind::kMessageStart:
      state.bInMsg = true;
      return COutputLine::AsRead(line);
    case RecordKind::kMessageEnd:
      state.bInMsg = false;
      return COutputLine::AsRead(line);
    case RecordKind::kOther:
      // A first field that reads as a number other than 0 is no keyword;
      // only inside a msg block does it matter.
      if (state.bInMsg && CFieldList::ReadNumber(strKey) != 0) state.strReference.assign(ReferenceFields(line));
      return COutputLine::AsRead(line);
  }
  return COutputLine::AsRead(line);  // not reached: the switch names every kind
}
