/*
 * Runs a whole conversion over in-memory files for the tests: ConvertInMemory stores the input as
 * "temp.txt", converts it through ConvertInTurn and returns what was written as "jwc_temp.txt".
 * EveryKindOfLine builds inputs, and the ManyBuffers pair caches one large input and its "/G1"
 * output.
 */
#include "tests/pass_run.h"

#include "convert/dravel03_doc.h"
#include "run/file_pass.h"
#include "run/line_format.h"
#include "tests/memory_platform.h"

void ConvertInTurn(CDravel03Doc& doc, CPlatform& platform, size_t nBufferSize) {
  doc.SelectMode();
  CFilePass pass(platform, nBufferSize, false);
  doc.Convert(pass);
}

std::string ConvertInMemory(const std::string& strMode, const std::string& strInput, size_t nBufferSize) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = strInput;
  CDravel03Doc doc(platform, strMode);
  ConvertInTurn(doc, platform, nBufferSize);
  return platform.m_files["jwc_temp.txt"];
}

std::string EveryKindOfLine(size_t nSize, size_t nLongLine) {
  std::string strInput =
      "hq 1\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nhch 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5\n"
      "lg0\ncn1\n";
  std::string strLong = "ch 1 2 -3 -4 ";
  strLong.append(nLongLine, 'L');
  while (strInput.size() < nSize) {
    strInput +=
        "ch 10 20 -30 -10 ABC\r\n"
        "cv 5 5 0 10 \x95\x5C\x83\x7C\n"
        "msg\n100 100 200 100\ncs 150 100 -30 0 label\n#\n"
        "hcw 1 2 3 4 5 6 7 8 9 10\n"
        "a line copied as it is\n\n"
        "12.5 -340.125 188.2 -97.3\r\nci 1 2 3\r\n";
    strInput += strLong + "\n";
  }
  return strInput + "last line without a line end";
}

const std::string& ManyBuffersInput() {
  // Built once on first use and kept for the rest of the run: five file buffers' worth of lines,
  // each repeat carrying a 300 KiB text record.
  static const std::string strInput = EveryKindOfLine(5 * CFilePass::kBufferSize, 300 * 1024);
  return strInput;
}

const std::string& ManyBuffersOutput() {
  static const std::string strOutput = ConvertInMemory("/G1", ManyBuffersInput(), CFilePass::kBufferSize);
  return strOutput;
}

std::string WholeLines(const std::string& strText, size_t nBytes) {
  // For "a\nbc\n" and 4 bytes, the last feed at or before index 3 is at 1, giving "a\n"; no feed,
  // or 0 bytes, gives an empty text.
  const size_t nFeed = nBytes == 0 ? std::string::npos : strText.rfind(kLineFeed, nBytes - 1);
  return nFeed == std::string::npos ? std::string() : strText.substr(0, nFeed + 1);
}
