/*
 * Wraps another window peer, which it owns, and forwards every call to it unchanged except
 * setText, which after forwarding calls a hook with the same control id and text. The hook runs
 * synchronously inside setText, on whatever code path set the text, so a test sees each text the
 * moment it lands rather than only what remains once messages are pumped. The wrapper's state is
 * the wrapped peer and the hook, both fixed at construction.
 */
#pragma once

#include "Ui_WindowPeer.h"

#include <functional>
#include <memory>
#include <string>

// A window of another backend with a hook on every text set on its
// controls: the hook runs as the code under test sets it, before that code
// goes on, which reaches places where nothing pumps (the engine's stages).
// Everything else passes through.
class TextWatchPeer final : public Ui::WindowPeer
{
public:
    using Hook = std::function<void(int id, const std::string& text)>;

    // Takes ownership of inner. Every call dereferences it and every setText invokes the hook, so
    // inner must not be null and hook must not be empty (calling an empty std::function throws
    // std::bad_function_call).
    TextWatchPeer(std::unique_ptr<Ui::WindowPeer> inner, Hook hook) : next(std::move(inner)), onText(std::move(hook))
    {
    }

    void setText(int id, const std::string& text) override
    {
        // The wrapped peer applies the text first, so a hook that reads text(id) back, or
        // photographs the window, sees the new value.
        next->setText(id, text);
        // Only texts set through setText reach the hook; appendText and replaceEditSelection also
        // change text, but they pass straight through without it.
        onText(id, text);
    }

    std::string caption() const override { return next->caption(); }
    void setCaption(const std::string& text) override { next->setCaption(text); }
    Ui::Rect windowRect() const override { return next->windowRect(); }
    Ui::Rect clientRect() const override { return next->clientRect(); }
    Ui::Rect screenToClient(const Ui::Rect& screen) const override { return next->screenToClient(screen); }
    void moveWindow(const Ui::Rect& placement) override { next->moveWindow(placement); }
    void showWindow(bool show) override { next->showWindow(show); }
    bool isWindowVisible() const override { return next->isWindowVisible(); }
    void centerWindow() override { next->centerWindow(); }
    bool isMinimized() const override { return next->isMinimized(); }
    void setIcon(const Ui::Icon& icon) override { next->setIcon(icon); }
    Ui::Icon icon() const override { return next->icon(); }
    std::vector<int> controlIds() const override { return next->controlIds(); }
    const Ui::ControlTemplate* findControl(int id) const override { return next->findControl(id); }
    void addControl(const Ui::ControlTemplate& control, const Ui::Rect& placement) override
    {
        next->addControl(control, placement);
    }
    std::string text(int id) const override { return next->text(id); }
    int check(int id) const override { return next->check(id); }
    void setCheck(int id, int state) override { next->setCheck(id, state); }
    bool isEnabled(int id) const override { return next->isEnabled(id); }
    void enable(int id, bool enable) override { next->enable(id, enable); }
    bool isVisible(int id) const override { return next->isVisible(id); }
    void show(int id, bool show) override { next->show(id, show); }
    void setReadOnly(int id, bool readOnly) override { next->setReadOnly(id, readOnly); }
    int addItem(int id, const std::string& item) override { return next->addItem(id, item); }
    void resetItems(int id) override { next->resetItems(id); }
    std::vector<std::string> items(int id) const override { return next->items(id); }
    int selection(int id) const override { return next->selection(id); }
    void setSelection(int id, int index) override { next->setSelection(id, index); }
    void setEditSelection(int id, int start, int end) override { next->setEditSelection(id, start, end); }
    void replaceEditSelection(int id, const std::string& text) override { next->replaceEditSelection(id, text); }
    void appendText(int id, const std::string& text) override { next->appendText(id, text); }
    void copySelection(int id) override { next->copySelection(id); }
    void setTabStops(int id, int dialogUnits) override { next->setTabStops(id, dialogUnits); }
    Ui::Font font(int id) const override { return next->font(id); }
    void setFont(int id, const Ui::Font& font) override { next->setFont(id, font); }
    Ui::Rect controlWindowRect(int id) const override { return next->controlWindowRect(id); }
    void moveControl(int id, const Ui::Rect& placement) override { next->moveControl(id, placement); }
    void setFocus(int id) override { next->setFocus(id); }
    int focus() const override { return next->focus(); }
    Ui::ProgressState progress(int id) const override { return next->progress(id); }
    void setProgress(int id, const Ui::ProgressState& state) override { next->setProgress(id, state); }

private:
    // Sole owner of the real peer, destroyed with this wrapper.
    std::unique_ptr<Ui::WindowPeer> next;
    Hook onText;
};
