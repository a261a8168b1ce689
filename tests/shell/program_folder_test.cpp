// Where the program keeps its data: TARVELO_HOME when set, else the folder
// of the program file; a TARVELO_HOME that cannot be used is refused with a
// message that names it and says why.
#include "shell/program_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/messages.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

struct HomeCase {
  const char* name;
  const char* home;    // TARVELO_HOME; "@" stands for the temporary folder
  const char* chosen;  // the program folder chosen, "@" as above; nullptr when refused
  HomeProblem problem = HomeProblem::Missing;  // why, when refused
};

class ProgramFolderTest : public ::testing::TestWithParam<HomeCase> {
 protected:
  void SetUp() override {
    fs::create_directories(temp.path() / "home");
    std::ofstream(temp.path() / "a_file") << "x";
  }
  QString expand(const char* text) const {
    return QString::fromUtf8(text).replace(QLatin1Char('@'), QString::fromStdString(temp.path().string()));
  }
  fixtures::TempAppDir temp;
};

TEST_P(ProgramFolderTest, ChoosesOrRefuses) {
  const HomeCase& c = GetParam();
  const ProgramFolderChoice choice = ChooseProgramFolder(expand(c.home), QStringLiteral("/opt/tarvelo"));
  if (c.chosen) {
    EXPECT_EQ(choice.appDir, expand(c.chosen));
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
    return;
  }
  EXPECT_TRUE(choice.appDir.isEmpty());
  EXPECT_EQ(choice.problem, QString::fromStdString(ProgramHomeUnusable(expand(c.home).toStdString(), c.problem)));
}

INSTANTIATE_TEST_SUITE_P(
    Homes, ProgramFolderTest,
    ::testing::Values(HomeCase{"UnsetIsTheProgramFilesFolder", "", "/opt/tarvelo/"},
                      HomeCase{"AnAbsoluteFolder", "@/home", "@/home/"},
                      HomeCase{"ATrailingSlashIsKeptOnce", "@/home/", "@/home/"},
                      HomeCase{"DotsAreResolved", "@/home/../home", "@/home/"},
                      HomeCase{"ARelativePath", "Tarvelo", nullptr, HomeProblem::NotAbsolute},
                      HomeCase{"ATildeIsNotExpanded", "~/Tarvelo", nullptr, HomeProblem::NotAbsolute},
                      HomeCase{"AMissingFolder", "@/nowhere", nullptr, HomeProblem::Missing},
                      HomeCase{"AFile", "@/a_file", nullptr, HomeProblem::NotAFolder}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
