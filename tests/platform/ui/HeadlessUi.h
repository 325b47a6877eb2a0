#pragma once

#include "Ui_Backend.h"
#include "Ui_HeadlessBackend.h"
#include "Ui_Prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test on the headless backend: the backend is selected for the test,
// message boxes carry a made-up caption, and every failure the backend
// reports (an unscripted question, an answer left over) fails the test
// unless the test takes it with takeFailures.
class HeadlessUi : public ::testing::Test
{
protected:
    HeadlessUi() : ui([this](const std::string& failure) { failures.push_back(failure); })
    {
        Ui::setBackend(&ui);
        Ui::Prompter::setCaption("Widget Works");
    }

    ~HeadlessUi() override { Ui::setBackend(nullptr); }

    void TearDown() override
    {
        ui.verifyScriptDone();
        for (const std::string& failure : failures)
            ADD_FAILURE() << failure;
    }

    std::vector<std::string> takeFailures()
    {
        std::vector<std::string> taken;
        taken.swap(failures);
        return taken;
    }

    std::vector<std::string> failures;
    Ui::HeadlessBackend ui;
};
