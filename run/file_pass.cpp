#include "run/file_pass.h"

#include "platform/file.h"
#include "platform/platform.h"

namespace {

// Closing after a failure: a second failure is not reported.
void CloseQuietly(CFile* pFile) {
  if (pFile == nullptr) return;
  try {
    pFile->Close();
  } catch (const CFileException&) {
  }
}

}  // namespace

CFilePass::CFilePass(CPlatform& platform, size_t nBufferSize, bool bThreads)
    : m_platform(platform), m_nBufferSize(nBufferSize), m_bThreads(bThreads) {}

CFilePass::~CFilePass() = default;

void CFilePass::OpenOutput(const std::string& strName, const std::string& strInputName) {
  m_strInputName = strInputName;
  m_pOutput = m_platform.OpenForWriting(strName, strInputName);
  m_pWriter = std::make_unique<CLineWriter>(*m_pOutput, m_nBufferSize, m_bThreads);
}

void CFilePass::OpenInput(const std::string& strName) {
  m_pInput = m_platform.OpenForReading(strName);
  // The unchanged run lies in the reader's buffer: it goes to the writer
  // before the buffer is filled again.
  m_pReader = std::make_unique<CLineReader>(*m_pInput, m_nBufferSize, m_bThreads, [this] { WriteUnchangedRun(); });
}

void CFilePass::WriteUnchangedRun() {
  if (m_run.empty()) return;
  m_pWriter->WriteWithLineEnds(m_run);
  m_run = std::string_view();
}

void CFilePass::Close() {
  WriteUnchangedRun();
  m_pInput->Close();
  m_pWriter->Flush();
  m_pOutput->Close();
}

void CFilePass::CloseAfterError() {
  if (m_pWriter) {
    try {
      WriteUnchangedRun();
      m_pWriter->Flush();
    } catch (const CFileException&) {
      // The output is cut back to its whole lines.
    }
  }
  m_pReader.reset();  // no read ahead goes on in a closed file
  CloseQuietly(m_pInput.get());
  CloseQuietly(m_pOutput.get());
}

const std::string& CFilePass::InputPath() const { return m_pInput ? m_pInput->FullPath() : m_strInputName; }
