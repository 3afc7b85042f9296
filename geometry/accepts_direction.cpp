#include "convert/dravel03_doc.h"

// "/G1" accepts text pointing right, or straight up; "/G2" the same a
// quarter turn clockwise on: pointing down, or straight right. Vertical text
// ("cv") is tested with its own rule on the same turned direction.
bool CDravel03Doc::AcceptsDirection(std::string_view strKeyword, double dx, double dy) const {
  const bool bG2 = IsMode("/G2");
  const double a = bG2 ? dy * -1.0 : dx;
  const double b = bG2 ? dx : dy;
  if (strKeyword == "cv") return b < 0 || (b == 0 && a > 0);
  return a > 0 || (a == 0 && b > 0);
}
