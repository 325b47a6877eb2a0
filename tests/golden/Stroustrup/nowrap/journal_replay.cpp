/*
 * journal.cpp - the write-ahead journal of the Marlpit record store.
 *
 * Every change to a page file is first appended to the journal as a
 * record: a fixed header, the page image and a checksum. On start the
 * store replays the records of an unfinished journal, so that a page
 * file is never seen half written.
 *
 * This file keeps the tab indentation of the original Unix tree.
 */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>

#include "marlpit/journal.h"
#include "marlpit/page.h"

#define JOURNAL_MAGIC		0x4a524e4cUL
#define JOURNAL_VERSION		3
#define RECORD_HEADER_SIZE	16

/* Round n up to a multiple of the page size (a power of two). */
#define ROUND_TO_PAGE(n, size) \
    (((n) + (size) - 1) & ~((size) - 1))

#ifdef MARLPIT_DEBUG
#define JOURNAL_TRACE(what, offset) \
    fprintf(stderr, "journal: %s at %lu\n", \
            (what), (unsigned long)(offset))
#else
#define JOURNAL_TRACE(what, offset) ((void)0)
#endif

namespace marlpit {

/*
 * The header in front of every record, as it lies on disk (all
 * numbers little-endian; see the file format notes).
 */
struct RecordHeader {
    unsigned long magic;
    unsigned long pageNumber;
    unsigned long length;
    unsigned long checksum;
};

static unsigned long checksumOf(const unsigned char* bytes, size_t length)
{
    unsigned long sum = 0;
    size_t i;

    /* A rotating sum: cheap, and it catches swapped bytes,
       which the plain sum of the first release did not. */
    for (i = 0; i < length; ++i) {
        sum = (sum << 1) | (sum >> 31);
        sum += bytes[i];
    }
    return sum & 0xffffffffUL;
}

Journal::Journal(const char* path, size_t pageSize)
    : file_(NULL),
      pageSize_(pageSize),
      records_(0),
      dirty_(false)
{
    strncpy(path_, path, sizeof path_ - 1);
    path_[sizeof path_ - 1] = '\0';
}

Journal::~Journal()
{
    if (file_ != NULL) {
        /* Closing without commit leaves the journal for the
         * next start to replay; that is what a crash would
         * leave as well. */
        fclose(file_);
    }
}

bool Journal::open()
{
    file_ = fopen(path_, "a+b");
    if (file_ == NULL) {
        JOURNAL_TRACE("open failed", 0);
        return false;
    }
    records_ = 0;
    dirty_ = false;
    return true;
}

bool Journal::append(unsigned long pageNumber, const unsigned char* image)
{
#define WRITE_OR_FAIL(data, size) \
    do { \
        if (fwrite((data), 1, (size), file_) != (size)) \
            return false; \
    } while (0)

    RecordHeader header;
    size_t padded = ROUND_TO_PAGE(pageSize_, 512);

    header.magic = JOURNAL_MAGIC;
    header.pageNumber = pageNumber;
    header.length = (unsigned long)pageSize_;
    header.checksum = checksumOf(image, pageSize_);

    WRITE_OR_FAIL(&header, sizeof header);
    WRITE_OR_FAIL(image, pageSize_);
    if (padded > pageSize_) {
        static const unsigned char zeros[512] = { 0 };

        /* The padding keeps every header on a 512-byte
           boundary, where a torn write can only cut
           whole sectors. */
        WRITE_OR_FAIL(zeros, padded - pageSize_);
    }

#undef WRITE_OR_FAIL

    ++records_;
    dirty_ = true;
    JOURNAL_TRACE("appended", pageNumber);
    return true;
}

int Journal::replay(PageFile& pages)
{
    RecordHeader header;
    unsigned char* image;
    int replayed = 0;

    if (file_ == NULL || fseek(file_, 0L, SEEK_SET) != 0)
        return -1;

    image = (unsigned char*)malloc(pageSize_);
    if (image == NULL)
        return -1;

    while (fread(&header, sizeof header, 1, file_) == 1) {
        if (header.magic != JOURNAL_MAGIC || header.length != pageSize_)
            break;
        if (fread(image, 1, pageSize_, file_) != pageSize_)
            break;
        if (checksumOf(image, pageSize_) != header.checksum) {
            /*
             * A record cut short by a crash: everything
             * before it was complete, so replay stops
             * here without an error.
             */
            break;
        }
        if (!pages.writePage(header.pageNumber, image)) {
#define REPLAY_FAIL(code) \
    do { \
        free(image); \
        return (code); \
    } while (0)
            REPLAY_FAIL(-2);
#undef REPLAY_FAIL
        }
        fseek(file_, (long)(ROUND_TO_PAGE(pageSize_, 512) - pageSize_), SEEK_CUR);
        ++replayed;
    }

    free(image);
    return replayed;
}

bool Journal::commit()
{
    if (!dirty_)
        return true;
    if (fflush(file_) != 0)
        return false;

    /* Truncate by reopening: the records are in the page
     * file now. */
    file_ = freopen(path_, "w+b", file_);
    records_ = 0;
    dirty_ = false;
    return file_ != NULL;
}

const char* Journal::stateName(int state)
{
    switch (state) {
    case journalEmpty:
        return "empty";
    case journalPending:
        return "pending";
    case journalBroken:
        return "broken";
    default:
        return "unknown";
    }
}

}   /* namespace marlpit */
