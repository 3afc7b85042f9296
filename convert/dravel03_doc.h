#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/output_line.h"
#include "framework/document.h"
#include "geometry/reference_line.h"

class CFilePass;
class CPlacement;
class CPlatform;
struct CPassState;

// The program's one document: the conversion settings, carried from line to
// line and from the command line into the rewrites, and the operations that
// read them. The steps of a conversion are its operations, defined where
// their work is:
//
//   run/new_document.cpp        NewDocument, SelectMode: the run mode
//   run/convert.cpp             Convert: the pass over the two files
//   convert/dispatch_record.cpp DispatchRecord: what a line does and becomes
//   convert/rewrites.cpp        FlipTextRecord, PlaceByReference
//   convert/dravel03_doc.cpp    the constructor, ScaledHeight and the
//                               geometric steps with the current settings
//
// The arithmetic of the steps is in geometry/, the run modes' rules in
// convert/run_mode.h.
class CDravel03Doc : public CDocument {
 public:
  static constexpr int kScaleCount = 17;
  static constexpr int kHeightCount = 11;

  // `strFirstArgument` is the first command-line argument, empty when there
  // is none; it gives the run mode of every pass.
  CDravel03Doc(CPlatform& platform, std::string strFirstArgument);

  // Run control: mode selection and one pass over the two files, "temp.txt"
  // into "jwc_temp.txt". A pass that fails shows one message and keeps the
  // whole lines written before the failure.
  bool NewDocument() override;
  void SelectMode();
  void Convert();
  void Convert(CFilePass& pass);
  bool ErrorReported() const { return m_bErrorReported; }

  // Record dispatch: what one input line does to the settings and the pass
  // state, and the text written in its place (none for a consumed line). The
  // text refers to `line` or to `state`, until the next call.
  std::optional<COutputLine> DispatchRecord(std::string_view line, CPassState& state);

  // The geometric steps with the settings as they stand; each changes only
  // the placement it is given.
  void FlipPlacement(CPlacement& placement) const;
  void ShiftAnchor(CPlacement& placement) const;
  bool IsSkewToReference(const CPlacement& placement) const;

  // The height of the text in record coordinates, from the current layer
  // group's scale and size index's height.
  double ScaledHeight() const;

  // The two record rewrites: the line unchanged, byte for byte, or a new
  // line, the record rewritten into `rewritten`.
  COutputLine FlipTextRecord(std::string_view line, CRewrittenRecord& rewritten) const;
  COutputLine PlaceByReference(std::string_view reference, std::string_view record, CRewrittenRecord& rewritten);

  // The settings. Every value is defined before any record sets it: all
  // zero, both indexes inside their tables.
  int32_t m_nAlign = 0;
  CReferenceLine m_dRef;  // the reference line of the "cs" record being placed
  int32_t m_nSizeIndex = 0;
  int32_t m_nLayerGroup = 0;
  std::string m_strMode;
  std::string m_strSubMode;
  int32_t m_nScale[kScaleCount] = {};
  double m_dHeight[kHeightCount] = {};

 private:
  void ReportError(const std::string& strText);

  CPlatform& m_platform;
  const std::string m_strFirstArgument;
  bool m_bErrorReported = false;
};
