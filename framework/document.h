#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/doc_frame.h"

// The document base: a path name. Documents of this program keep nothing in
// their files, and nothing marks them changed: closing asks nothing.
class CDocument {
 public:
  virtual ~CDocument() = default;

  // The framework's new-document step: forgets the path.
  virtual bool NewDocument();

  // Opening reads nothing: the document takes the file's path.
  virtual bool OpenDocument(const std::string& strPath);

  const std::string& PathName() const { return m_strPathName; }
  void SetPathName(const std::string& strPath) { m_strPathName = strPath; }

 private:
  std::string m_strPathName;
};

// The one document type of a single-document program. The document is
// created on first use and used again for every later new or open.
class CSingleDocTemplate {
 public:
  using Factory = std::function<std::unique_ptr<CDocument>()>;
  // Empty where the system has no windows.
  using FrameFactory = std::function<std::unique_ptr<CDocFrame>(CDocument&)>;

  explicit CSingleDocTemplate(Factory createDocument, FrameFactory createFrame = {})
      : m_createDocument(std::move(createDocument)), m_createFrame(std::move(createFrame)) {}

  // A new document when `pPath` is null, otherwise the file at `*pPath`.
  // Null when the document's own step fails.
  CDocument* OpenDocumentFile(const std::string* pPath);

  // The document's frame, null before the first new or open and where the
  // system has no windows.
  CDocFrame* Frame() const { return m_pFrame.get(); }

 private:
  Factory m_createDocument;
  FrameFactory m_createFrame;
  std::unique_ptr<CDocument> m_pDocument;
  std::unique_ptr<CDocFrame> m_pFrame;
  bool m_bFrameTried = false;
};
