#pragma once

#include <string>
#include <string_view>

#include "convert/output_line.h"

// The text of an output line as the writer writes it, without the line end:
// the text as it is, or the rewritten record with its numbers written out.
std::string LineText(const COutputLine& line);

// An output line of a record rewritten into `record` with these numbers.
COutputLine RewrittenLine(CRewrittenRecord& record, std::string_view strKeyword, double x, double y, double dx,
                          double dy, std::string_view strText);
