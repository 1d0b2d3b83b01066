/*
 * Writes, reads and deletes real files in a temporary folder, including a write that fails
 * halfway.
 */
#include "Engine/platform/Files.h"

#include <gtest/gtest.h>

namespace Kestrane {
namespace {

TEST(FilesTest, WritesReplacesAndDeletes) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new folder" / "avatar";
    EXPECT_EQ(Files::Read(file), std::nullopt);

    Files::Write(file, "a long first picture");
    // The explicit length keeps the leading zero byte, and the shorter contents must leave nothing
    // of the longer ones behind.
    Files::Write(file, std::string("\0\r\n", 3));
    EXPECT_EQ(Files::Read(file), std::string("\0\r\n", 3));
    EXPECT_EQ(Files::Read(file.parent_path()), std::nullopt);

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_TRUE(std::filesystem::is_empty(file.parent_path()));
}

TEST(FilesTest, AFailedWriteThrowsAndKeepsTheOldContents) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "avatar";
    Files::Write(file, "old");
    // Writing to /dev/full fails for lack of space, so the link makes the write to the
    // neighbouring .new file fail before the old file is touched.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "avatar.new");

    EXPECT_THROW(Files::Write(file, "new"), std::system_error);
    EXPECT_EQ(Files::Read(file), "old");
}

}  // namespace
}  // namespace Kestrane
