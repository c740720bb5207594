// Reads code tables from the data file into the process-wide arrays.
#pragma once

#include <string>

namespace zarva {

// Holds no state of its own; every call opens the file, reads one table and closes it again.
class TFileOperation {
public:
    // Reads table t of the data file at `path` into its process-wide array and returns true;
    // for t outside 1 to 24 loads nothing and returns false.
    // Failures raise EValidException:
    // - the file cannot be opened: "打开文件失败！请检查文件是否存在" + path, code 8888;
    // - the table's directory entry or records cannot be read, or the entry places records
    //   outside the file (a short or damaged file): "读取文件记录信息错误,请检查文件是否已被破坏!"
    //   + path, code 9999. This is decided from the entry and the file's size before any memory is
    //   reserved for the records.
    // The array is replaced only after the whole table was read: a failed read leaves it as it was
    // (empty, when callers load only empty tables), so the next attempt reads the file again.
    bool LoadTable(const std::string& path, int t);
};

// Loads table t unless its array already holds records.
void ensureTableLoaded(const std::string& path, int t);

// Preloads the tables a fresh template needs, each only if still empty; stops silently at the
// first failure (the dialogs load what is missing when they need it, and report it then).
void LoadCodeTables(const std::string& path);

} // namespace zarva
