/*
 * Drives CSingleDocTemplate with a document and a frame that each log their calls into one
 * journal, then checks the order of those calls. The frame is made once, before the first new or
 * open step, and is updated after each step. A frame whose Create fails, or no frame factory at
 * all, leaves Frame() null, and every step still runs.
 */
#include "framework/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the order in which the template drives the document and its frame.
struct CJournal {
  std::vector<std::string> events;
};

class CJournalDoc : public CDocument {
 public:
  explicit CJournalDoc(CJournal& journal) : m_journal(journal) {}
  // Logs the step, then calls the base, so the path stays as the base sets it.
  bool NewDocument() override {
    m_journal.events.push_back("new");
    return CDocument::NewDocument();
  }
  bool OpenDocument(const std::string& strPath) override {
    m_journal.events.push_back("open " + strPath);
    return CDocument::OpenDocument(strPath);
  }

 private:
  CJournal& m_journal;
};

class CJournalFrame : public CDocFrame {
 public:
  // bCreates sets what Create returns, so a test can have a window that cannot be made.
  CJournalFrame(CJournal& journal, bool bCreates) : m_journal(journal), m_bCreates(bCreates) {}
  bool Create() override {
    m_journal.events.push_back("create");
    return m_bCreates;
  }
  void InitialUpdateFrame() override { m_journal.events.push_back("update"); }
  void HideAndClose() override {}

 private:
  CJournal& m_journal;
  bool m_bCreates;
};

CSingleDocTemplate MakeTemplate(CJournal& journal, bool bFrameCreates) {
  // Both lambdas hold the journal by reference, so the template must not outlive it.
  return CSingleDocTemplate(
      [&journal] { return std::make_unique<CJournalDoc>(journal); },
      [&journal, bFrameCreates](CDocument&) { return std::make_unique<CJournalFrame>(journal, bFrameCreates); });
}

TEST(DocTemplateTest, TheFrameIsCreatedBeforeTheFirstStepAndUpdatedAfterEach) {
  CJournal journal;
  CSingleDocTemplate docTemplate = MakeTemplate(journal, true);
  CDocument* pFirst = docTemplate.OpenDocumentFile(nullptr);
  const std::string strPath = "a.dat";
  CDocument* pSecond = docTemplate.OpenDocumentFile(&strPath);
  // The template reuses the document it created for the second step.
  EXPECT_EQ(pFirst, pSecond);
  EXPECT_EQ(pSecond->PathName(), "a.dat");
  EXPECT_NE(docTemplate.Frame(), nullptr);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"create", "new", "update", "open a.dat", "update"}));
}

TEST(DocTemplateTest, WithoutAWindowTheStepStillRuns) {
  CJournal journal;
  CSingleDocTemplate docTemplate = MakeTemplate(journal, false);
  EXPECT_NE(docTemplate.OpenDocumentFile(nullptr), nullptr);
  EXPECT_NE(docTemplate.OpenDocumentFile(nullptr), nullptr);
  EXPECT_EQ(docTemplate.Frame(), nullptr);
  // Only one "create": the template tries the frame once, even after the first try failed.
  EXPECT_EQ(journal.events, (std::vector<std::string>{"create", "new", "new"}));
}

TEST(DocTemplateTest, WithoutAFrameFactoryThereIsNoFrame) {
  CJournal journal;
  CSingleDocTemplate docTemplate([&journal] { return std::make_unique<CJournalDoc>(journal); });
  EXPECT_NE(docTemplate.OpenDocumentFile(nullptr), nullptr);
  EXPECT_EQ(docTemplate.Frame(), nullptr);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"new"}));
}

}  // namespace
