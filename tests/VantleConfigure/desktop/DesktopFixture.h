#pragma once

#include "HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "FileProgressDlg.h"
#include "Ui_Ids.h"
#include "Registry.h"
#include "VantleConstants.h"
#include "VantleDlg.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The desktop program's main window on the headless backend, in temporary
// settings and data folders, with the built workspace reader: the scheme
// "Default" chosen, threshold and backups as a test sets them before
// open(). Every path is under the sandbox.
class DesktopFixture : public HeadlessUi
{
protected:
    DesktopFixture()
    {
        // The reader is found through its settings value, as an installed
        // copy elsewhere would be.
        RegistryKey::localMachine()
            .createSubKey("SOFTWARE\\WWhizInterface")
            .setString("Path", std::filesystem::path(QF_READER_MODULE).parent_path().string());
    }

    ~DesktopFixture() override { dialog.reset(); }

    RegistryKey optionsKey() const
    {
        return RegistryKey::localMachine().createSubKey(APP_REGISTRY_KEY + "\\" + REGISTRY_OPTIONS_KEY);
    }

    void chooseScheme(const std::string& name, std::uint32_t threshold = 1)
    {
        RegistryKey options = optionsKey();
        options.setString("StandaloneOnFormat", name);
        options.setNumber(REGISTRY_MESSAGES_THRESHOLD, threshold);
    }

    // Makes the main window, modeless, as the program shows it.
    VantleDlg& open()
    {
        dialog = std::make_unique<VantleDlg>();
        EXPECT_TRUE(dialog->Create());
        dialog->ShowWindow(true);
        return *dialog;
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> all;
        std::istringstream text(dialog->GetDlgItem(VantleDlg::IDC_MESSAGES).GetWindowText());
        for (std::string line; std::getline(text, line);)
            all.push_back(line);
        return all;
    }

    std::string statusText() const { return dialog->getStatusBar().GetPaneText(0); }

    // Records status pane 0 and the progress dialog's text at every pump
    // where they changed, and runs action (when set) with the pump's
    // number from 1.
    void watchPumps(std::function<void(int)> action = {})
    {
        ui.onPump([this, action] {
            ++pumps;
            record(statusTexts, statusText());
            if (FileProgressDlg* progress = dialog->runProgress())
                record(progressTexts, progress->GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).GetWindowText());
            if (action)
                action(pumps);
        });
    }

    void cancelRun()
    {
        ASSERT_NE(dialog->runProgress(), nullptr);
        ui.click(*dialog->runProgress(), Ui::IDCANCEL);
    }

    static void record(std::vector<std::string>& texts, const std::string& text)
    {
        if (texts.empty() || texts.back() != text)
            texts.push_back(text);
    }

    std::string path(const std::string& relative) const { return sandbox.root() + "/" + relative; }

    static void write(const std::string& file, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    SettingsSandbox sandbox;
    std::unique_ptr<VantleDlg> dialog;
    int pumps = 0;
    std::vector<std::string> statusTexts;
    std::vector<std::string> progressTexts;
};
