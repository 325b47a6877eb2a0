// The add-in formatting editor documents and files in the stand-in host:
// the active-document command, the two document events, and the host's
// answers and the user's that stop them.
#include "AddInHost.h"

#include "support/SchemeFiles.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "TextFileForm.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <cctype>
#include <filesystem>

using DevStudio::HostCall;
using DevStudio::TextDocument;

namespace
{

// CR LF line ends and uneven spacing, so the Default scheme changes the layout.
const std::string SOURCE = "int main(){return 0;}\r\nint  b ;\r\n";
// An unclosed parenthesis, so parsing fails.
const std::string BROKEN = "int main( {\r\n";

std::string unlisted(TextDocument& document)
{
    // The question the add-in asks about a document whose extension is not listed, built from its
    // path.
    return Base::formatString(MSG_EXTENSION_NOT_REGISTERED.c_str(), document.path().c_str());
}

std::string readBytes(const std::string& path)
{
    std::string bytes;
    // The marker text stands out in comparisons when the file cannot be read.
    return readWholeFile(path, bytes) ? bytes : "(unreadable)";
}

class AddInDocuments : public AddInHost
{
protected:
    void SetUp() override
    {
        makeDirectories(schemes, 0777);
        // A scheme that changes the layout of the sources below.
        std::filesystem::copy_file(QF_DATA_DIR "/schemes/Default.qfs", schemes + "Default.qfs");
        openAppRegistryKey().setString("PropertySetStore", schemes);
    }

    // Loads the add-in with the options; schemes and extensions as given.
    void connect(const std::string& onFormat, const std::string& onOpen = "", const std::string& onClose = "",
                 const std::string& extensions = "cpp h")
    {
        // All five options are written on every call, so each connection replaces the previous
        // one's values.
        RegistryKey options = openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
        options.setString(REGISTRY_ON_FORMAT, onFormat);
        options.setString(REGISTRY_ON_OPEN, onOpen);
        options.setString(REGISTRY_ON_CLOSE, onClose);
        options.setString(REGISTRY_FILE_EXTENSIONS, extensions);
        options.setNumber(REGISTRY_MESSAGES_THRESHOLD, 1);
        ASSERT_EQ(load(), S_OK) << driver.failure();
    }

    // The next call of that kind fails with result (S_OK: answers null).
    void failNext(HostCall call, HRESULT result = E_FAIL)
    {
        // Fails the call after the ones already made: after three Selection calls the fourth
        // fails.
        application->failures().failCall(call, application->failures().callCount(call) + 1, result);
    }

    std::string file(const std::string& name, const std::string& bytes, unsigned mode = 0644)
    {
        const std::string path = sandbox.root() + "/" + name;
        writeTextFile(path, bytes, mode);
        return path;
    }

    Com::Ptr<TextDocument> open(const std::string& name, const std::string& bytes, unsigned mode = 0644)
    {
        // Opened through the host, so connected add-ins get the open event.
        return application->openDocument(file(name, bytes, mode));
    }

    const std::vector<std::string>& output() const { return application->outputLines(); }

    // With a trailing "/", which SetUp relies on when adding file names.
    const std::string schemes = sandbox.root() + "/schemes/";
};

// The text without its white space: formatting changes nothing else.
std::string tokensOf(const std::string& text)
{
    std::string tokens;
    // The cast keeps bytes above 0x7F non-negative for isspace; for example, "int  b ;" becomes
    // "intb;".
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            tokens += c;
    return tokens;
}

TEST_F(AddInDocuments, FormatsTheActiveDocumentBacksUpItsFileAndPutsTheCaretBack)
{
    connect("Default");
    Com::Ptr<TextDocument> document = open("one.cpp", SOURCE);
    ASSERT_TRUE(document);
    // The caret is placed before formatting so the test can check it returns to the same line and
    // column.
    document->buffer().moveTo(1, 3);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);

    const std::string result = document->buffer().bytes();
    EXPECT_NE(result, SOURCE);
    EXPECT_EQ(tokensOf(result), tokensOf(SOURCE));
    // The lines end in CR LF as they did.
    EXPECT_EQ(Pellam::withLineEnd(Pellam::withLfLineEnds(result), Pellam::LineEnd::crLf), result);
    EXPECT_EQ(document->buffer().caretLine(), 1);
    EXPECT_EQ(document->buffer().caretColumn(), 3);
    EXPECT_EQ(readBytes(document->path() + ".bak"), SOURCE);
    EXPECT_EQ(output(), std::vector<std::string>{
                            Base::formatString(MSG_FORMATTING_ACTIVE_FILE.c_str(), "Default")});
    // Formatting again changes nothing, and one undo takes the run back.
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDNO);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
    EXPECT_EQ(document->buffer().bytes(), result);
    // A single undo reaches SOURCE again despite both runs.
    EXPECT_TRUE(document->undo());
    EXPECT_EQ(document->buffer().bytes(), SOURCE);
}

TEST_F(AddInDocuments, AParseFailureWritesTheDiagnosticsAndLeavesTheDocument)
{
    connect("Default");
    Com::Ptr<TextDocument> document = open("one.cpp", BROKEN);
    document->buffer().moveTo(1, 4);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
    EXPECT_EQ(document->buffer().bytes(), BROKEN);
    EXPECT_EQ(document->buffer().caretColumn(), 4);
    ASSERT_GE(output().size(), 3u);
    // The second output line is a diagnostic that starts with the path and an opening parenthesis.
    EXPECT_EQ(output()[1].rfind(document->path() + "(", 0), 0u) << output()[1];
    EXPECT_EQ(output().back(), Base::formatString(MSG_PARSE_FAILED.c_str(), document->path().c_str()));
    // No backup is written when parsing fails.
    EXPECT_FALSE(pathExists(document->path() + ".bak"));
}

TEST_F(AddInDocuments, StepsThatStopTheRunLeaveTheDocumentAsItWas)
{
    struct Case
    {
        const char* what;
        std::function<void(TextDocument&)> arrange;
        std::vector<std::string> lastLines;
        // The listed extensions.
        const char* extensions = "cpp h";
    };
    // The path open creates for one.cpp, known before the loop so the messages can name it.
    const std::string unsavedName = sandbox.root() + "/one.cpp";
    const Case cases[] = {
        {"read-only document",
         [](TextDocument& document) { chmod(document.path().c_str(), 0444); },
         {MSG_FILE_READ_ONLY}},
        {"unlisted extension, No",
         [this](TextDocument& document) {
             ui.answerMessageBox(unlisted(document), Ui::IDNO);
         },
         {},
         "h"},
        {"unlisted extension, Cancel",
         [this](TextDocument& document) {
             ui.answerMessageBox(unlisted(document), Ui::IDCANCEL);
         },
         {},
         "h"},
        {"unsaved, Cancel",
         [this](TextDocument& document) {
             // The edit makes the document unsaved, so the save question comes first.
             document.edit(SOURCE + "int c;\r\n");
             ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDCANCEL);
         },
         {}},
        {"Selection fails",
         [this](TextDocument&) {
             failNext(HostCall::Selection);
             ui.answerMessageBox(MSG_CANNOT_GET_TEXT, Ui::IDOK);
         },
         {MSG_CANNOT_GET_TEXT}},
        {"Selection answers null",
         [this](TextDocument&) {
             failNext(HostCall::Selection, S_OK);
             ui.answerMessageBox(MSG_CANNOT_GET_TEXT, Ui::IDOK);
         },
         {MSG_CANNOT_GET_TEXT}},
        {"Text read fails",
         [this](TextDocument&) {
             failNext(HostCall::GetText);
             ui.answerMessageBox(MSG_CANNOT_GET_TEXT, Ui::IDOK);
         },
         {MSG_CANNOT_GET_TEXT}},
        {"a NUL byte",
         [this](TextDocument& document) {
             // The explicit length keeps the NUL byte, which a plain C string would end at.
             document.edit(std::string("int a;\0\r\n", 9));
             // No leaves the edited text, NUL included, for the add-in to read.
             ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDNO);
             ui.answerMessageBox(MSG_CANNOT_GET_TEXT, Ui::IDOK);
         },
         {MSG_CANNOT_GET_TEXT}},
        {"Text write fails",
         [this](TextDocument&) { failNext(HostCall::PutText); },
         {Base::formatString(MSG_WRITE_BACK_FAILED.c_str(), unsavedName.c_str())}},
        {"backup fails",
         [](TextDocument& document) { makeDirectories(document.path() + ".bak", 0777); },
         {Base::formatString(MSG_BACKUP_FAILED.c_str(), unsavedName.c_str())}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        connect("Default", "", "", c.extensions);
        Com::Ptr<TextDocument> document = open("one.cpp", SOURCE);
        c.arrange(*document);
        const std::string before = document->buffer().bytes();
        application->runCommand("FormatActiveDocument");
        EXPECT_EQ(document->buffer().bytes(), before);
        EXPECT_EQ(readBytes(document->path()), SOURCE);
        // The last lastLines.size() output lines, limited to how many exist; empty lastLines
        // expects no particular line.
        const std::vector<std::string> tail(output().end() - std::min(output().size(), c.lastLines.size()),
                                            output().end());
        EXPECT_EQ(tail, c.lastLines);
        // Every scripted answer must have been used.
        ui.verifyScriptDone();
        application->closeDocument(*document);
        driver.unload();
        // remove_all, because the backup path can be a directory in the backup case.
        std::filesystem::remove_all(document->path() + ".bak");
        // The mode is restored so the next case can write one.cpp again.
        chmod(document->path().c_str(), 0644);
    }
}

TEST_F(AddInDocuments, TheCommandNeedsASchemeAndAnActiveTextWindow)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        Ui::MessageIcon icon;
    };
    // The first three cases have no usable window and expect an information box; the others have a
    // window that is not a usable text document and expect an exclamation box.
    const Case cases[] = {
        {"no window", [] {}, Ui::MessageIcon::information},
        {"window fails", [this] { failNext(HostCall::ActiveWindow); }, Ui::MessageIcon::information},
        {"window answers null", [this] { failNext(HostCall::ActiveWindow, S_OK); }, Ui::MessageIcon::information},
        {"resource window", [this] { application->openWindow("Resource"); }, Ui::MessageIcon::exclamation},
        {"Type fails",
         [this] {
             open("one.cpp", SOURCE);
             failNext(HostCall::WindowType);
         },
         Ui::MessageIcon::exclamation},
        {"document answers null",
         [this] {
             open("one.cpp", SOURCE);
             failNext(HostCall::ActiveDocument, S_OK);
         },
         Ui::MessageIcon::exclamation},
    };
    // Connected once, before the loop, so the cases share one connection and their open windows.
    connect("Default");
    // The cases in order: each opens what it needs on top of the last.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Counted first, so only this run's output is compared.
        const std::size_t lines = output().size();
        ui.answerMessageBox(MSG_NO_ACTIVE_FILE, Ui::IDOK);
        EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
        EXPECT_EQ(ui.shownMessages().back().icon, c.icon);
        EXPECT_EQ(std::vector<std::string>(output().begin() + lines, output().end()),
                  std::vector<std::string>{MSG_NO_ACTIVE_FILE});
    }
}

TEST_F(AddInDocuments, DocumentOpenFormatsTheEditorTextOfListedWritableFilesOnly)
{
    connect("", "Default");
    Com::Ptr<TextDocument> formatted = open("one.cpp", SOURCE);
    // DocumentOpen formats the editor text; the file on disk keeps SOURCE.
    EXPECT_NE(formatted->buffer().bytes(), SOURCE);
    EXPECT_EQ(tokensOf(formatted->buffer().bytes()), tokensOf(SOURCE));
    EXPECT_EQ(output().front(), MSG_ON_OPEN_FORMATTING + "Default");
    EXPECT_EQ(readBytes(formatted->path()), SOURCE);

    const std::size_t lines = output().size();
    // An unlisted extension, a read-only file and a new document are all left unformatted, and
    // none adds output.
    EXPECT_EQ(open("two.txt", SOURCE)->buffer().bytes(), SOURCE);
    EXPECT_EQ(open("three.cpp", SOURCE, 0444)->buffer().bytes(), SOURCE);
    EXPECT_EQ(application->newDocument()->buffer().bytes(), "");
    EXPECT_EQ(output().size(), lines);

    driver.unload();
    // Reconnected with an empty open scheme, so opening formats nothing.
    connect("");
    EXPECT_EQ(open("four.cpp", SOURCE)->buffer().bytes(), SOURCE);
    EXPECT_EQ(output().size(), lines);
}

TEST_F(AddInDocuments, BeforeDocumentCloseFormatsTheFileOnDiskWithoutTheEditorsChanges)
{
    connect("", "", "Default");
    Com::Ptr<TextDocument> document = open("one.cpp", SOURCE, 0640);
    const std::string path = document->path();
    // An unsaved edit that the close formatting must not include.
    document->edit("int unsaved;\n");
    application->closeDocument(*document);

    const std::string result = readBytes(path);
    EXPECT_NE(result, SOURCE);
    EXPECT_EQ(tokensOf(result), tokensOf(SOURCE));
    EXPECT_EQ(Pellam::withLineEnd(Pellam::withLfLineEnds(result), Pellam::LineEnd::crLf), result);
    // The rewritten file keeps its mode 0640.
    EXPECT_EQ(fileStatus(path).mode & 07777, 0640u);
    EXPECT_EQ(readBytes(path + ".bak"), SOURCE);
    EXPECT_EQ(output(), (std::vector<std::string>{MSG_ON_CLOSE_FORMATTING + "Default",
                                                   Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(),
                                                                      path.c_str())}));

    // A new document has no file to format.
    Com::Ptr<TextDocument> unnamed = application->newDocument();
    unnamed->edit("int  unsaved ;\n");
    application->closeDocument(*unnamed);
    EXPECT_EQ(output().size(), 2u);
}

TEST_F(AddInDocuments, DocumentEventsFiredLateBoundFormatAsTheirMethodsDo)
{
    // Opened before the add-in connects: no event has formatted it yet.
    Com::Ptr<TextDocument> document = open("one.cpp", SOURCE);
    const std::string path = document->path();
    connect("", "Default", "Default");
    // The event is invoked by name through its dispatch id, and fireEvent returns one result per
    // advised sink.
    const auto fire = [this, &document](const char* event) {
        return application->fireEvent([&](IApplicationEvents& sink) {
            return invokeLateBound(sink, dispatchIdOf(sink, event), {lent(static_cast<ITextDocument*>(document.get()))});
        });
    };

    EXPECT_EQ(fire("DocumentOpen"), std::vector<HRESULT>{S_OK});
    EXPECT_NE(document->buffer().bytes(), SOURCE);
    EXPECT_EQ(tokensOf(document->buffer().bytes()), tokensOf(SOURCE));
    EXPECT_EQ(readBytes(path), SOURCE);

    // Closing formats the file on disk, which the open event left as SOURCE.
    EXPECT_EQ(fire("BeforeDocumentClose"), std::vector<HRESULT>{S_OK});
    EXPECT_NE(readBytes(path), SOURCE);
    EXPECT_EQ(tokensOf(readBytes(path)), tokensOf(SOURCE));
    EXPECT_EQ(output(), (std::vector<std::string>{MSG_ON_OPEN_FORMATTING + "Default",
                                                   MSG_ON_CLOSE_FORMATTING + "Default",
                                                   Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(),
                                                                      path.c_str())}));
}

TEST_F(AddInDocuments, AFileThatCannotBeFormattedStaysByteForByte)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string lastLine;
        // Shown in a box as well.
        bool shown = false;
    };
    // Nine bytes, so the NUL byte is kept.
    const std::string nul("int a;\0\r\n", 9);
    const Case cases[] = {
        {"broken.cpp", BROKEN, MSG_PARSE_FAILED},
        {"binary.cpp", nul, MSG_CANNOT_READ_FILE, true},
        // Nothing to format: only the file's announcement.
        {"empty.cpp", "", MSG_FORMATTING_NAMED_FILE},
    };
    connect("", "", "Default");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Com::Ptr<TextDocument> document = open(c.name, c.bytes);
        // Each case's last line is a format string filled with the document's path.
        const std::string lastLine = Base::formatString(c.lastLine.c_str(), document->path().c_str());
        // Boxes are counted before closing, so only a box shown for this case is counted.
        const std::size_t boxes = ui.shownMessages().size();
        if (c.shown)
            ui.answerMessageBox(lastLine, Ui::IDOK);
        application->closeDocument(*document);
        EXPECT_EQ(readBytes(document->path()), c.bytes);
        // No backup is written in any of the three cases.
        EXPECT_FALSE(pathExists(document->path() + ".bak"));
        EXPECT_EQ(output().back(), lastLine);
        EXPECT_EQ(ui.shownMessages().size(), boxes + (c.shown ? 1 : 0));
    }
}

TEST_F(AddInDocuments, TheUsersAnswersAboutUnsavedAndUnnamedDocuments)
{
    // An edit added to SOURCE makes the document unsaved before each run.
    const std::string edited = SOURCE + "int  c ;\r\n";
    connect("Default");

    // Yes saves first: the backup holds the saved text.
    Com::Ptr<TextDocument> saved = open("one.cpp", SOURCE);
    saved->edit(edited);
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDYES);
    application->runCommand("FormatActiveDocument");
    // Yes saves the edit first, so both the file and its backup hold the edited text and the
    // buffer is formatted from it.
    EXPECT_EQ(readBytes(saved->path()), edited);
    EXPECT_EQ(readBytes(saved->path() + ".bak"), edited);
    EXPECT_EQ(tokensOf(saved->buffer().bytes()), tokensOf(edited));
    EXPECT_NE(saved->buffer().bytes(), edited);

    // No formats the editor text; the backup is the file as last saved.
    Com::Ptr<TextDocument> unsaved = open("two.cpp", SOURCE);
    unsaved->edit(edited);
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDNO);
    application->runCommand("FormatActiveDocument");
    // With No the file and the backup keep the last saved text, while the buffer is formatted from
    // the edited text.
    EXPECT_EQ(readBytes(unsaved->path()), SOURCE);
    EXPECT_EQ(readBytes(unsaved->path() + ".bak"), SOURCE);
    EXPECT_EQ(tokensOf(unsaved->buffer().bytes()), tokensOf(edited));

    // A failed save stops the run.
    Com::Ptr<TextDocument> failing = open("three.cpp", SOURCE);
    failing->edit(edited);
    // Save fails after Yes; the run stops with an exclamation box and the edited buffer stays
    // unchanged.
    failNext(HostCall::Save);
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDYES);
    ui.answerMessageBox(MSG_CANNOT_SAVE_FILE, Ui::IDOK);
    application->runCommand("FormatActiveDocument");
    EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
    EXPECT_EQ(output().back(), MSG_CANNOT_SAVE_FILE);
    EXPECT_EQ(failing->buffer().bytes(), edited);

    // An unlisted extension answered Yes is formatted all the same.
    Com::Ptr<TextDocument> unlistedDocument = open("notes.txt", SOURCE);
    // notes.txt is unlisted; Yes formats it and writes a backup.
    ui.answerMessageBox(unlisted(*unlistedDocument), Ui::IDYES);
    application->runCommand("FormatActiveDocument");
    EXPECT_NE(unlistedDocument->buffer().bytes(), SOURCE);
    EXPECT_EQ(tokensOf(unlistedDocument->buffer().bytes()), tokensOf(SOURCE));
    EXPECT_EQ(readBytes(unlistedDocument->path() + ".bak"), SOURCE);

    // A document without a name has no listed extension.
    Com::Ptr<TextDocument> unnamed = open("four.cpp", SOURCE);
    // With FullName failing, the question names the unknown-document text in place of a path.
    failNext(HostCall::FullName);
    const std::string question =
        Base::formatString(MSG_EXTENSION_NOT_REGISTERED.c_str(), MSG_UNKNOWN_DOCUMENT_NAME.c_str());
    ui.answerMessageBox(question, Ui::IDNO);
    application->runCommand("FormatActiveDocument");
    // The question is also the last output line, and No leaves the document unchanged.
    EXPECT_EQ(output().back(), question);
    EXPECT_EQ(unnamed->buffer().bytes(), SOURCE);
}

TEST_F(AddInDocuments, BytesAboveAsciiPassThrough)
{
    // Bytes above 0x7F, including a lone 0xFF, must come through formatting unchanged, as the
    // token comparison shows.
    const std::string source = "int main(){return 0;} // caf\xC3\xA9 \xFF\r\n";
    connect("Default");
    Com::Ptr<TextDocument> document = open("one.cpp", source);
    application->runCommand("FormatActiveDocument");
    EXPECT_NE(document->buffer().bytes(), source);
    EXPECT_EQ(tokensOf(document->buffer().bytes()), tokensOf(source));
}

} // namespace
