#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

// Sets an environment variable (or removes it, given no value) for the
// life of the object, then puts back what was there.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name.c_str()))
            old_ = old;
        set(value);
    }
    ~ScopedEnvironmentVariable() { set(old_); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> old_;
};

// A fresh temporary folder, removed with everything in it at the end.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillfair-test-XXXXXX").string();
        if (!mkdtemp(&pattern[0]))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Points XDG_CONFIG_HOME and XDG_DATA_HOME at empty folders of a temporary
// tree, so that the settings store and the scheme folder start out absent,
// and restores both variables afterwards.
class SettingsSandbox
{
public:
    SettingsSandbox()
        : config_("XDG_CONFIG_HOME", folder_.path() + "/config"), data_("XDG_DATA_HOME", folder_.path() + "/data")
    {
    }

    std::string root() const { return folder_.path(); }
    std::string configHome() const { return folder_.path() + "/config"; }
    std::string dataHome() const { return folder_.path() + "/data"; }
    std::string settingsFile() const { return configHome() + "/quillfair/settings"; }

private:
    TemporaryFolder folder_;
    ScopedEnvironmentVariable config_;
    ScopedEnvironmentVariable data_;
};
