#pragma once

#include "TextWatchPeer.h"

#include "Ui_Backend.h"
#include "Ui_Dialog.h"

#include <functional>
#include <string>

// A backend in front of another that lets a test act on the progress
// dialog (template 137) an add-in run makes, which the test cannot reach
// otherwise: the hook runs at every pump while that dialog shows a stage,
// and the stage hook, when set, as each stage is shown (inside the engine
// too, where nothing pumps; the dialog is then no headless window, so the
// test's clicks on it go to the dialog itself). It remembers the dialog
// past its end: select it for one run only.
class ProgressWatch final : public Ui::Backend
{
public:
    using Hook = std::function<void(Ui::Dialog& progress)>;
    using StageHook = std::function<void(Ui::Dialog& progress, const std::string& stage)>;

    ProgressWatch(Ui::Backend& inner, Hook hook, StageHook stageHook = nullptr)
        : next(inner), onPump(std::move(hook)), onStage(std::move(stageHook))
    {
    }

    std::unique_ptr<Ui::WindowPeer> createDialog(Ui::Window& owner, const Ui::DialogTemplate& dialogTemplate,
                                                 Ui::WindowPeer* parent, Ui::WindowRole role) override
    {
        if (dialogTemplate.id != PROGRESS_DIALOG)
            return next.createDialog(owner, dialogTemplate, parent, role);
        progress = dynamic_cast<Ui::Dialog*>(&owner);
        std::unique_ptr<Ui::WindowPeer> peer = next.createDialog(owner, dialogTemplate, parent, role);
        if (!onStage)
            return peer;
        return std::make_unique<TextWatchPeer>(std::move(peer), [this](int id, const std::string& text) {
            if (id == STATUS_TEXT)
                onStage(*progress, text);
        });
    }
    std::unique_ptr<Ui::SheetPeer> createSheet(Ui::Window& owner, const std::string& caption,
                                               Ui::WindowPeer& parent) override
    {
        return next.createSheet(owner, caption, parent);
    }
    std::unique_ptr<Ui::StatusBarPeer> createStatusBar(Ui::Window& owner, Ui::WindowPeer& parent, int id) override
    {
        return next.createStatusBar(owner, parent, id);
    }
    int runModal(Ui::Window& dialog) override { return next.runModal(dialog); }
    void endModal(Ui::Window& dialog, int result) override { next.endModal(dialog, result); }
    int messageBox(const std::string& text, const std::string& caption, Ui::MessageButtons buttons,
                   Ui::MessageIcon icon) override
    {
        return next.messageBox(text, caption, buttons, icon);
    }
    std::vector<std::string> chooseFiles(const Ui::FileChooser& chooser) override { return next.chooseFiles(chooser); }
    std::optional<std::string> chooseFolder(const Ui::FolderChooser& chooser) override
    {
        return next.chooseFolder(chooser);
    }
    bool showHelpPopup(const std::string& text, const Ui::Point& at) override { return next.showHelpPopup(text, at); }
    bool openHelpPage(const std::string& path) override { return next.openHelpPage(path); }
    void pumpMessages() override
    {
        next.pumpMessages();
        if (onPump && progress && progress->IsWindow() &&
            !progress->GetDlgItem(STATUS_TEXT).GetWindowText().empty())
            onPump(*progress);
    }
    std::vector<Ui::Rect> displayAreas() const override { return next.displayAreas(); }

private:
    static constexpr int PROGRESS_DIALOG = 137;
    static constexpr int STATUS_TEXT = 1009;

    Ui::Backend& next;
    Hook onPump;
    StageHook onStage;
    Ui::Dialog* progress = nullptr;
};
