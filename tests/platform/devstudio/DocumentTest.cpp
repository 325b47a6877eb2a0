/*
 * Tests the host's text editing and documents. TextBuffer is checked directly for its caret,
 * selection and undo on raw bytes. The Application's documents are checked as a COM client sees
 * them. Each DocumentTest gets a fresh TemporaryFolder, an Application, and an EventRecorder that
 * SetUp advises on the application's events, so tests can compare the event names fired, in order.
 * Files are written into the folder and opened through open(). Selections are reached through
 * get_Selection and a query for ITextSelection, as an add-in would reach them.
 */
#include "Com_Bstr.h"
#include "Com_Variant.h"
#include "DevStudio_Application.h"
#include "HostObjects.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using DevStudio::Application;
using DevStudio::HostCall;
using DevStudio::TextBuffer;
using DevStudio::TextDocument;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
// failed stream yields no characters.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the caller opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class DocumentTest : public testing::Test
{
protected:
    // An ASSERT in SetUp stops the test before its body if the recorder cannot be advised, so no
    // test runs against an application whose events go unheard.
    void SetUp() override
    {
        DWORD cookie = 0;
        Com::Ptr<IConnectionPoint> point;
        ASSERT_EQ(application->FindConnectionPoint(IID_IApplicationEvents, point.out()), S_OK);
        ASSERT_EQ(point->Advise(&events, &cookie), S_OK);
    }

    // A file of the folder holding bytes, opened in the editor.
    Com::Ptr<TextDocument> open(const std::string& name, const std::string& bytes)
    {
        // The file is written before it is opened, because openDocument answers null for a file
        // that does not exist.
        writeFile(path(name), bytes);
        return application->openDocument(path(name));
    }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
    // returning void.
    static Com::Ptr<ITextSelection> selectionOf(ITextDocument& document)
    {
        Com::Ptr<IDispatch> selection;
        EXPECT_EQ(document.get_Selection(selection.out()), S_OK);
        Com::Ptr<ITextSelection> text;
        EXPECT_EQ(text.queryFrom(selection.get()), S_OK);
        return text;
    }

    static std::string selectedText(ITextSelection& selection)
    {
        Com::Bstr text;
        EXPECT_EQ(selection.get_Text(text.out()), S_OK);
        return text.str();
    }

    TemporaryFolder folder;
    EventRecorder events;
    // Declared last, so it is destroyed first, before the recorder it was advised with and the
    // folder holding its files.
    Com::Ptr<Application> application = Application::create();
};

TEST(TextBufferTest, CaretPositionsCountLinesOfEveryLineEndAndColumnsInBytes)
{
    struct Case
    {
        long line, column, expectedLine, expectedColumn;
    };
    // Lines "ab", "" (CR LF), "c\xC3\xA9" (lone CR), "d" without a line end.
    TextBuffer buffer("ab\n\r\nc\xC3\xA9\rd");
    const Case cases[] = {{1, 1, 1, 1}, {1, 3, 1, 3}, {1, 9, 1, 3},  {2, 5, 2, 1},
                          {3, 4, 3, 4}, {4, 2, 4, 2}, {9, 9, 4, 2},  {0, 0, 1, 1}};
    for (const Case& c : cases)
    {
        buffer.moveTo(c.line, c.column);
        EXPECT_EQ(buffer.caretLine(), c.expectedLine) << c.line << ":" << c.column;
        EXPECT_EQ(buffer.caretColumn(), c.expectedColumn) << c.line << ":" << c.column;
        // Moving the caret leaves nothing selected.
        EXPECT_EQ(buffer.selectedText(), "");
    }
}

TEST(TextBufferTest, EachReplacementIsOneUndoStep)
{
    // The length-taking constructor keeps the NUL at index 1, where a plain literal would end. The
    // bytes also finish with CR LF.
    TextBuffer buffer(std::string("a\0b\r\n", 5));
    buffer.selectAll();
    EXPECT_EQ(buffer.selectedText(), std::string("a\0b\r\n", 5));
    buffer.replaceSelection("x\n");
    buffer.moveTo(2, 1);
    buffer.replaceSelection("y");
    EXPECT_EQ(buffer.bytes(), "x\ny");
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.bytes(), "x\n");
    EXPECT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.bytes(), std::string("a\0b\r\n", 5));
    // Two replacements give exactly two undo steps; a third undo has nothing left and returns
    // false.
    EXPECT_FALSE(buffer.undo());
}

TEST_F(DocumentTest, OpeningAFileMakesItsEditorActiveAndFiresDocumentOpen)
{
    // CR LF line ends and a lone 0xFF byte, which is not valid UTF-8, must come back unchanged
    // through both the buffer and the selection.
    const std::string bytes = "int a;\r\nint b;\r\n\xFF";
    Com::Ptr<TextDocument> document = open("one.cpp", bytes);
    ASSERT_TRUE(document);
    // Only DocumentOpen is recorded; opening fires no other event the recorder hears.
    EXPECT_EQ(events.events, std::vector<std::string>{"DocumentOpen"});
    EXPECT_EQ(document->buffer().bytes(), bytes);

    Com::Ptr<IDispatch> active;
    ASSERT_EQ(application->get_ActiveDocument(active.out()), S_OK);
    Com::Ptr<IGenericDocument> generic;
    // The active document answers the generic document interface, and the active window reports
    // the type "Text" for an editor.
    EXPECT_EQ(generic.queryFrom(active.get()), S_OK);
    Com::Ptr<IDispatch> window;
    ASSERT_EQ(application->get_ActiveWindow(window.out()), S_OK);
    Com::Ptr<IGenericWindow> genericWindow;
    ASSERT_EQ(genericWindow.queryFrom(window.get()), S_OK);
    Com::Bstr type;
    EXPECT_EQ(genericWindow->get_Type(type.out()), S_OK);
    EXPECT_EQ(type.str(), "Text");

    Com::Bstr name;
    EXPECT_EQ(document->get_FullName(name.out()), S_OK);
    EXPECT_EQ(name.str(), path("one.cpp"));
    Com::Ptr<ITextSelection> selection = selectionOf(*document);
    EXPECT_EQ(selection->SelectAll(), S_OK);
    EXPECT_EQ(selectedText(*selection), bytes);
}

TEST_F(DocumentTest, NoWindowOrANonTextWindowAnswersNullDocument)
{
    Com::Ptr<IDispatch> active;
    // With no window open, the call succeeds but the active window is null.
    EXPECT_EQ(application->get_ActiveWindow(active.out()), S_OK);
    EXPECT_FALSE(active);
    // A non-text window makes ActiveDocument answer null with S_OK rather than fail.
    application->openWindow("Resource");
    EXPECT_EQ(application->get_ActiveDocument(active.out()), S_OK);
    EXPECT_FALSE(active);
    EXPECT_FALSE(application->openDocument(path("missing.cpp")));
}

TEST_F(DocumentTest, WritingTheSelectionIsOneUndoStepAndUnsavesTheDocument)
{
    Com::Ptr<TextDocument> document = open("one.cpp", "a\r\nb\r\n");
    Com::Ptr<ITextSelection> selection = selectionOf(*document);
    EXPECT_EQ(selection->MoveTo(2, 2, Com::Variant(std::int32_t(0)).get()), S_OK);
    long line = 0, column = 0;
    EXPECT_EQ(selection->get_CurrentLine(&line), S_OK);
    EXPECT_EQ(selection->get_CurrentColumn(&column), S_OK);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(column, 2);

    selection->SelectAll();
    // A Com::Bstr built from a three-byte std::string keeps the embedded NUL, and the buffer
    // stores all three bytes.
    EXPECT_EQ(selection->put_Text(Com::Bstr(std::string("x\0y", 3)).get()), S_OK);
    EXPECT_EQ(document->buffer().bytes(), std::string("x\0y", 3));
    VARIANT_BOOL saved = VARIANT_TRUE;
    EXPECT_EQ(document->get_Saved(&saved), S_OK);
    EXPECT_EQ(saved, VARIANT_FALSE);
    // A single undo reverts the whole put_Text, restoring the CR LF text.
    EXPECT_TRUE(document->undo());
    EXPECT_EQ(document->buffer().bytes(), "a\r\nb\r\n");
}

TEST_F(DocumentTest, SaveWritesTheBytesAndFiresDocumentSave)
{
    Com::Ptr<TextDocument> document = open("one.cpp", "a\n");
    // The mode is set after opening, so the check below shows that Save leaves the file's 0640
    // mode as it was.
    chmod(path("one.cpp").c_str(), 0640);
    document->edit("b\r\n");
    long status = 0;
    EXPECT_EQ(document->Save(Com::Variant(path("one.cpp")).get(), Com::Variant(std::int16_t(0)).get(), &status),
              S_OK);
    // Status is 1 for a successful save; the read-only test sees 0 when Save fails.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readFile(path("one.cpp")), "b\r\n");
    struct stat info{};
    stat(path("one.cpp").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    VARIANT_BOOL saved = VARIANT_FALSE;
    document->get_Saved(&saved);
    EXPECT_EQ(saved, VARIANT_TRUE);
    EXPECT_EQ(events.events.back(), "DocumentSave");
}

TEST_F(DocumentTest, AReadOnlyFileIsNeitherEditedNorSaved)
{
    Com::Ptr<TextDocument> document = open("one.cpp", "a\n");
    // The file is made read-only after opening, so ReadOnly reflects the file's mode at the time
    // it is asked.
    chmod(path("one.cpp").c_str(), 0444);
    VARIANT_BOOL readOnly = VARIANT_FALSE;
    EXPECT_EQ(document->get_ReadOnly(&readOnly), S_OK);
    EXPECT_EQ(readOnly, VARIANT_TRUE);
    Com::Ptr<ITextSelection> selection = selectionOf(*document);
    selection->SelectAll();
    EXPECT_TRUE(FAILED(selection->put_Text(Com::Bstr("b").get())));
    // Preset to 1, so the check below proves the failing Save writes 0.
    long status = 1;
    EXPECT_TRUE(FAILED(
        document->Save(Com::Variant(path("one.cpp")).get(), Com::Variant(std::int16_t(0)).get(), &status)));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path("one.cpp")), "a\n");
    // Both the file and the buffer keep "a\n": the refused put_Text left no edit behind.
    EXPECT_EQ(document->buffer().bytes(), "a\n");
}

TEST_F(DocumentTest, ClosingFiresBeforeDocumentCloseAndLeavesTheObjectFailing)
{
    Com::Ptr<TextDocument> first = open("one.cpp", "a\n");
    Com::Ptr<TextDocument> second = open("two.cpp", "b\n");
    // The selection is taken before the close, to show that objects handed out earlier also fail
    // afterwards.
    Com::Ptr<ITextSelection> selection = selectionOf(*second);
    application->closeDocument(*second);
    EXPECT_EQ(events.events.back(), "BeforeDocumentClose");
    // Closing the active second document makes the first one's window active again.
    EXPECT_EQ(application->activeWindow()->document().get(), first.get());
    Com::Bstr name;
    EXPECT_EQ(second->get_FullName(name.out()), E_FAIL);
    EXPECT_EQ(selection->SelectAll(), E_FAIL);
}

TEST_F(DocumentTest, PlannedFailuresFailTheirCallOrAnswerNull)
{
    Com::Ptr<TextDocument> document = open("one.cpp", "a\n");
    // ActiveDocument and Selection are planned to succeed with a null answer. FullName, given no
    // result, fails with E_FAIL.
    application->failures().failCall(HostCall::ActiveDocument, 1, S_OK);
    application->failures().failCall(HostCall::FullName, 1);
    application->failures().failCall(HostCall::Selection, 1, S_OK);
    Com::Ptr<IDispatch> active;
    EXPECT_EQ(application->get_ActiveDocument(active.out()), S_OK);
    EXPECT_FALSE(active);
    Com::Bstr name;
    EXPECT_EQ(document->get_FullName(name.out()), E_FAIL);
    EXPECT_EQ(document->get_Selection(active.out()), S_OK);
    EXPECT_FALSE(active);
    // Each plan covered one call, so the second FullName succeeds.
    EXPECT_EQ(document->get_FullName(name.out()), S_OK);
}

} // namespace
