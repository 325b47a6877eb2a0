/*
 * serial_archive.h - archives, persistent objects and the C entry points of
 * the Brindle persistence library, release 2.4.
 *
 * Copyright (c) 1999-2003 the Brindle authors. Every name of the library
 * lives in the namespace that BRN_BEGIN_NAMESPACE opens, so that builds
 * for compilers without namespaces can define the two macros empty.
 */

#ifndef BRINDLE_SERIAL_ARCHIVE_H
#define BRINDLE_SERIAL_ARCHIVE_H

#include "brindle/config.h"
#include "brindle/types.h"

#include <string>
#include <vector>

BRN_BEGIN_NAMESPACE

namespace detail {
struct ClassEntry;
}

class Archive;
class ClassInfo;
class Persistent;

// The function that makes an empty object of a registered class.
typedef Persistent* (*CreateFunction)();

enum ArchiveMode {
    archiveLoad = 0x01,
    archiveStore = 0x02,
    archiveNoCheck = 0x10   // skip the schema check (old files)
};

namespace detail {

// A registered class: its name, its schema number and its factory.
struct ClassEntry {
    const char* name;
    unsigned int schema;
    CreateFunction create;
    ClassEntry* next;
};

void registerClass(ClassEntry* entry);

ClassEntry* findClass(const char* name);

} // namespace detail

/////////////////////////////////////////////////////////////////////////////
// ClassInfo: what an archive knows of a persistent class

class ClassInfo {
public:
    ClassInfo(const char* name, unsigned int schema, CreateFunction create);

    const char* name() const {
        return entry_.name;
    }
    unsigned int schema() const {
        return entry_.schema;
    }
    Persistent* createObject() const;

    static const ClassInfo* find(const char* name);

private:
    detail::ClassEntry entry_;

    // Not copyable: the registry holds the address of entry_.
    ClassInfo(const ClassInfo&);
    ClassInfo& operator=(const ClassInfo&);
};

/////////////////////////////////////////////////////////////////////////////
// Persistent: the base of every class an archive can load and store

class Persistent {
    DECLARE_SERIAL_SUPPORT

public:
    Persistent();
    virtual ~Persistent();

    virtual const ClassInfo* classInfo() const = 0;
    virtual void serialize(Archive& ar);

    bool isKindOf(const ClassInfo* info) const;

protected:
    BRN_TRACE_MEMBERS
    int refCount_;
};

/////////////////////////////////////////////////////////////////////////////
// Archive: a stream of objects with their class names

class Archive {
public:
    explicit Archive(int mode, std::size_t bufferSize = 4096);
    ~Archive();

    bool isLoading() const {
        return (mode_ & archiveLoad) != 0;
    }
    bool isStoring() const {
        return (mode_ & archiveStore) != 0;
    }

    Archive& operator<<(int value);
    Archive& operator<<(unsigned long value);
    Archive& operator<<(double value);
    Archive& operator<<(const std::string& text);
    Archive& operator>>(int& value);
    Archive& operator>>(unsigned long& value);
    Archive& operator>>(double& value);
    Archive& operator>>(std::string& text);

    void writeObject(const Persistent* object);
    Persistent* readObject(const ClassInfo* expected);

    void flush();
    void close();

    static const unsigned int currentSchema = 7;

private:
    struct Buffer {
        std::vector<char> bytes;
        std::size_t used;
    };

    int mode_;
    Buffer buffer_;
    std::vector<const Persistent*> stored_;
    std::vector<Persistent*> loaded_;

    Archive(const Archive&);
    Archive& operator=(const Archive&);

    BRN_TRACE_MEMBERS
};

/////////////////////////////////////////////////////////////////////////////
// Helpers for containers of persistent objects

template <class T>
void serializeVector(Archive& ar, std::vector<T*>& items) {
    if (ar.isStoring()) {
        ar << static_cast<unsigned long>(items.size());
        for (typename std::vector<T*>::const_iterator it = items.begin(); it != items.end(); ++it)
            ar.writeObject(*it);
    } else {
        unsigned long count = 0;
        ar >> count;
        items.reserve(count);
        for (unsigned long i = 0; i < count; ++i)
            items.push_back(static_cast<T*>(ar.readObject(T::classInfoStatic())));
    }
}

template <class T>
inline Archive& operator<<(Archive& ar, const std::vector<T>& values) {
    ar << static_cast<unsigned long>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ar << values[i];
    return ar;
}

BRN_END_NAMESPACE

/////////////////////////////////////////////////////////////////////////////
// The C entry points, for callers outside C++

BRN_BEGIN_C_API

typedef struct BrnArchive BrnArchive;

BRN_RESULT
BRN_CALL brnOpenArchive(const char* path, int mode, BrnArchive** archive);

BRN_RESULT
BRN_CALL brnCloseArchive(BrnArchive* archive);

int
#ifdef BRN_USE_STDCALL
BRN_STDCALL
#endif
brnSchemaVersion(void);

BRN_END_C_API

#endif /* BRINDLE_SERIAL_ARCHIVE_H */
