// The add-in's project and workspace commands in the stand-in host, on a
// small workspace: two projects written with backslash paths, a header,
// a file of an unlisted extension.
#include "AddInHost.h"
#include "ProgressWatch.h"

#include "support/SchemeFiles.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <algorithm>
#include <filesystem>

namespace
{

const std::string SOURCE = "int main(){return 0;}\r\n";

std::string readBytes(const std::string& path)
{
    std::string bytes;
    return readWholeFile(path, bytes) ? bytes : "(unreadable)";
}

class AddInWorkspace : public AddInHost
{
protected:
    void SetUp() override
    {
        makeDirectories(schemes, 0777);
        std::filesystem::copy_file(QF_DATA_DIR "/schemes/Default.qfs", schemes + "Default.qfs");
        openAppRegistryKey().setString("PropertySetStore", schemes);
        RegistryKey options = openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
        options.setString(REGISTRY_ON_FORMAT, "Default");
        options.setString(REGISTRY_ON_CLOSE, "Default");
        options.setString(REGISTRY_FILE_EXTENSIONS, "cpp h");
        options.setNumber(REGISTRY_MESSAGES_THRESHOLD, 1);
        options.setNumber(REGISTRY_CREATE_BACKUPS, 0);

        makeDirectories(root + "/App", 0777);
        makeDirectories(root + "/Lib", 0777);
        writeTextFile(root + "/Shop.dsw", "Project: \"App\"=App\\App.dsp - Package Owner=<4>\r\n\r\n"
                                           "Project: \"Lib\"=.\\Lib\\Lib.dsp - Package Owner=<4>\r\n");
        writeTextFile(root + "/App/App.dsp", "# Begin Source File\r\nSOURCE=.\\main.cpp\r\n# End Source File\r\n"
                                              "# Begin Source File\r\nSOURCE=.\\notes.txt\r\n# End Source File\r\n"
                                              "# Begin Source File\r\nSOURCE=.\\app.h\r\n# End Source File\r\n");
        writeTextFile(root + "/Lib/Lib.dsp", "# Begin Source File\r\nSOURCE=.\\lib.cpp\r\n# End Source File\r\n");
        for (const std::string& source : {app + "/main.cpp", app + "/notes.txt", app + "/app.h", lib + "/lib.cpp"})
            writeTextFile(source, SOURCE);
        ASSERT_EQ(load(), S_OK) << driver.failure();
    }

    bool isFormatted(const std::string& path) { return readBytes(path) != SOURCE; }

    std::string named(const std::string& path)
    {
        return Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), path.c_str());
    }

    const std::vector<std::string>& output() const { return application->outputLines(); }

    const std::string schemes = sandbox.root() + "/schemes/";
    const std::string root = sandbox.root() + "/ws";
    const std::string app = root + "/App";
    const std::string lib = root + "/Lib";
};

TEST_F(AddInWorkspace, TheProjectRunFormatsTheActiveProjectsListedFiles)
{
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(isFormatted(app + "/app.h"));
    EXPECT_FALSE(isFormatted(app + "/notes.txt"));
    EXPECT_FALSE(isFormatted(lib + "/lib.cpp"));
    EXPECT_EQ(output(), (std::vector<std::string>{
                            Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(), "Default"),
                            named(app + "/main.cpp"), named(app + "/app.h"), MSG_FINISHED_PROJECT}));
}

TEST_F(AddInWorkspace, TheWorkspaceRunFormatsEveryProject)
{
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(isFormatted(lib + "/lib.cpp"));
    EXPECT_FALSE(isFormatted(app + "/notes.txt"));
    const auto project = [](const std::string& format, const std::string& path) {
        return Base::formatString(format.c_str(), path.c_str(), "Default");
    };
    EXPECT_EQ(output(), (std::vector<std::string>{
                            project(MSG_FORMATTING_WORKSPACE, root + "/Shop.dsw"),
                            project(MSG_FORMATTING_PROJECT, app + "/App.dsp"), named(app + "/main.cpp"),
                            named(app + "/app.h"), project(MSG_FORMATTING_PROJECT, lib + "/Lib.dsp"),
                            named(lib + "/lib.cpp"), MSG_FINISHED_WORKSPACE}));
}

TEST_F(AddInWorkspace, AMissingOrReadOnlyFileOfTheProjectIsReportedAndTheRunGoesOn)
{
    writeTextFile(app + "/App.dsp", "# Begin Source File\r\nSOURCE=.\\gone.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\locked.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\main.cpp\r\n# End Source File\r\n");
    writeTextFile(app + "/locked.cpp", SOURCE, 0444);
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    EXPECT_FALSE(isFormatted(app + "/locked.cpp"));
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    const auto line = [](const std::string& format, const std::string& path) {
        return Base::formatString(format.c_str(), path.c_str());
    };
    EXPECT_EQ(output(), (std::vector<std::string>{
                            Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(), "Default"),
                            named(app + "/gone.cpp"), line(MSG_FILE_NOT_FOUND, app + "/gone.cpp"),
                            named(app + "/locked.cpp"), line(MSG_FILE_NOT_READ_WRITE, app + "/locked.cpp"),
                            named(app + "/main.cpp"), MSG_FINISHED_PROJECT}));
}

TEST_F(AddInWorkspace, NoOrCancelToTheQuestionFormatsNothing)
{
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    for (const int answer : {Ui::IDNO, Ui::IDCANCEL})
    {
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), answer);
        EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), answer);
        EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    }
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(output().empty());
}

TEST_F(AddInWorkspace, NoActiveProjectOrNoWorkspaceIsReported)
{
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(MSG_NO_ACTIVE_PROJECT, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    application->closeWorkspace();
    ui.answerMessageBox(MSG_NO_WORKSPACE, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    EXPECT_EQ(output(), (std::vector<std::string>{MSG_NO_ACTIVE_PROJECT, MSG_NO_WORKSPACE}));
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
}

TEST_F(AddInWorkspace, ACancelInsideAProjectEndsTheWorkspaceRun)
{
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    // Cancel as the first file shows its first stage.
    ProgressWatch watch(ui, [this](Ui::Dialog& progress) {
        if (progress.IsWindowVisible())
            ui.click(progress, Ui::IDCANCEL);
    });
    Ui::setBackend(&watch);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    Ui::setBackend(&ui);

    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_FALSE(isFormatted(lib + "/lib.cpp"));
    const std::vector<std::string> lines = output();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), MSG_FORMAT_CANCELLED), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), MSG_FINISHED_WORKSPACE), 0);
    EXPECT_EQ(lines.back(), MSG_FORMAT_CANCELLED);
}

TEST_F(AddInWorkspace, WhatArrivesDuringAProjectRunIsTurnedAwayExceptTheDocumentEvents)
{
    const std::string extra = root + "/extra.cpp";
    writeTextFile(extra, SOURCE);
    Com::Ptr<DevStudio::TextDocument> document = application->openDocument(extra);
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), Ui::IDYES);
    bool posted = false;
    ui.onPump([&] {
        if (posted)
            return;
        posted = true;
        application->closeDocument(*document);
        // Neither shows anything while the run holds the busy flag.
        EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
        EXPECT_EQ(application->runCommand(CMD_SHOW_OPTIONS), S_OK);
    });
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    ui.onPump(nullptr);
    EXPECT_TRUE(posted);
    EXPECT_TRUE(isFormatted(extra));
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    EXPECT_EQ(output().back(), MSG_FINISHED_PROJECT);

    // The flag went with the run: the command answers again.
    ui.answerMessageBox(MSG_NO_ACTIVE_FILE, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
}

TEST_F(AddInWorkspace, EndToEndFromTheOptionsToTheUnload)
{
    // Backups on and the event schemes chosen in the Options dialog.
    ui.answerModal(287, "Quillfair Options", [this](Ui::Dialog& dialog) {
        ui.select(dialog, 309, "Default");
        ui.select(dialog, 310, "Default");
        ui.click(dialog, 350);
        ui.click(dialog, Ui::IDOK);
    });
    EXPECT_EQ(application->runCommand(CMD_SHOW_OPTIONS), S_OK);
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");

    // Opening formats the editor's text; closing formats the file.
    Com::Ptr<DevStudio::TextDocument> document = application->openDocument(lib + "/lib.cpp");
    EXPECT_NE(document->buffer().bytes(), SOURCE);
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDNO);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
    application->closeDocument(*document);
    EXPECT_TRUE(isFormatted(lib + "/lib.cpp"));

    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();

    for (const std::string& source : {app + "/main.cpp", app + "/app.h", lib + "/lib.cpp"})
    {
        EXPECT_TRUE(isFormatted(source)) << source;
        EXPECT_EQ(readBytes(source + ".bak"), SOURCE) << source;
    }
    EXPECT_FALSE(isFormatted(app + "/notes.txt"));
    EXPECT_FALSE(pathExists(app + "/notes.txt.bak"));
    EXPECT_EQ(output().back(), MSG_FINISHED_WORKSPACE);
    std::string onOpen;
    std::uint32_t backups = 0;
    const RegistryKey options = openAppRegistryKey().openSubKey(REGISTRY_OPTIONS_KEY);
    options.getString(REGISTRY_ON_OPEN, onOpen);
    options.getNumber(REGISTRY_CREATE_BACKUPS, backups);
    EXPECT_EQ(onOpen, "Default");
    EXPECT_EQ(backups, 1u);
}

} // namespace
