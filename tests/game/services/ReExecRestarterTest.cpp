#include "support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The restart replaces the process with the running binary itself and its original
// arguments. The probe is started under a bare name that a program on the search path
// also has: a restart that looked the name up would run that program instead.
TEST(ReExecRestarter, StartsTheRunningBinaryAgainWithItsOwnArguments)
{
    const Testing::TempDir dir;
    const auto impostor = dir.Path() / "veltrana";
    {
        std::ofstream script(impostor);
        script << "#!/bin/sh\necho impostor\n";
    }
    std::filesystem::permissions(impostor, std::filesystem::perms::owner_all);
    const auto output = dir.Path() / "output";

    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::setenv("PATH", dir.Path().c_str(), 1);
        ::unsetenv("VELTRANA_PROBE_RESTARTED");
        const std::vector<const char*> argv { "veltrana", "--user-dir", "with space", "--seed", "7", nullptr };
        ::execv(VELTRANA_REEXEC_PROBE, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("restarted\nveltrana\n--user-dir\nwith space\n--seed\n7\n", text.str());
}

} // namespace
