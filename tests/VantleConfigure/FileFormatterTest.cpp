// The stages a file's run shows in the progress dialog, which the desktop
// program's runs and the add-in's share: "Completed file" is the last one
// only for a file that now holds its formatted text.
#include "HeadlessUi.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include "FileFormatter.h"
#include "FileProgressDlg.h"
#include "StringUtil.h"
#include "VantleMessages.h"

#include <string>
#include <vector>

namespace
{

const std::string UNFORMATTED = "int  main( ){return 0;}\n";

class FileFormatterTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(progress.Create(nullptr));
        progress.ShowWindow(true);
    }

    // Formats the file with the progress dialog; the last stage it shows.
    std::string lastStage(const std::string& path)
    {
        const FileFormatter formatter([this](const std::string& text, int) { lines.push_back(text); }, false, "");
        formatter.format(path, readSchemeFile(QF_DATA_DIR "/schemes/Default.qfs"), &progress);
        return progress.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).GetWindowText();
    }

    static std::string stage(const std::string& format, const std::string& path)
    {
        return Base::formatString(format.c_str(), path.c_str());
    }

    TemporaryFolder folder;
    FileProgressDlg progress;
    std::vector<std::string> lines;
};

TEST_F(FileFormatterTest, OnlyAFileThatHoldsItsFormattedTextIsCompleted)
{
    const struct
    {
        const char* name;
        std::string text;
        // Another writer's text, put in the file after it was read.
        std::string changedMeanwhile;
        const std::string& lastStage;
    } cases[] = {
        {"formatted.cpp", UNFORMATTED, "", MSG_COMPLETED_FILE},
        {"empty.cpp", "", "", MSG_OPENING_FILE},
        {"changed.cpp", UNFORMATTED, "int changed;\n", MSG_WRITING_FILE},
        {"broken.cpp", "int main( {\n", "", MSG_FILE_NOT_FORMATTED},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.path() + "/" + c.name;
        writeTextFile(path, c.text);
        // The second pump comes just before the engine runs.
        int pumps = 0;
        ui.onPump([&] {
            if (++pumps == 2 && !c.changedMeanwhile.empty())
                writeTextFile(path, c.changedMeanwhile);
        });
        EXPECT_EQ(lastStage(path), stage(c.lastStage, path)) << c.name;
    }
    ui.onPump({});

    // Formatting the formatted file again leaves it as it is, formatted.
    const std::string formatted = folder.path() + "/formatted.cpp";
    EXPECT_EQ(lastStage(formatted), stage(MSG_COMPLETED_FILE, formatted));
    EXPECT_EQ(lines.back(), stage(MSG_FORMATTING_NAMED_FILE, formatted));
}

} // namespace
