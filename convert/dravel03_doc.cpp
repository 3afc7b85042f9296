/*
 * Holds the document's scale, height and alignment state and derives one scaled text height from
 * it. The placement steps pass that height to the geometry helpers that turn, anchor and test
 * text.
 */
#include "convert/dravel03_doc.h"

#include "geometry/text_box.h"

CDravel03Doc::CDravel03Doc(CPlatform& platform, std::string strFirstArgument)
    : m_platform(platform), m_strFirstArgument(std::move(strFirstArgument)) {}

double CDravel03Doc::ScaledHeight() const {
  // Size indexes 11 to 15 have no height entry: their text has height 0.
  const bool bScale = m_nLayerGroup >= 0 && m_nLayerGroup < kScaleCount;
  const bool bHeight = m_nSizeIndex >= 0 && m_nSizeIndex < kHeightCount;
  // For example, layer group 2 with scale 5 and size index 1 at height 2.5 gives 12.5; either
  // index out of range makes the product 0.
  const double dScale = bScale ? static_cast<double>(m_nScale[m_nLayerGroup]) : 0.0;
  const double dHeight = bHeight ? m_dHeight[m_nSizeIndex] : 0.0;
  return dScale * dHeight;
}

void CDravel03Doc::FlipPlacement(CPlacement& placement) const { TurnWithinBox(placement, ScaledHeight()); }

void CDravel03Doc::ShiftAnchor(CPlacement& placement) const { MoveAnchorToBase(placement, m_nAlign, ScaledHeight()); }

bool CDravel03Doc::IsSkewToReference(const CPlacement& placement) const { return IsSkewToLine(placement, m_dRef); }
