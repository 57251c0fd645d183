#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Runs velk-design with `arguments` (already quoted for the shell) in `directory`.
Result RunVelkDesign(const std::string& arguments, const fs::path& directory) {
  const fs::path out = directory / "stdout.txt";
  const fs::path err = directory / "stderr.txt";
  const std::string command = "cd '" + directory.string() + "' && '" VELK_DESIGN_PROGRAM "' " +
                              arguments + " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(command.c_str());
  Result result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

struct VelkDesign : ::testing::Test {
  VelkDesign() {
    directory = fs::temp_directory_path() /
                ("velk-design-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  ~VelkDesign() override { fs::remove_all(directory); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    return files;
  }
  fs::path directory;
};

TEST_F(VelkDesign, DefaultDesignPrintsTheLogAndSucceeds) {
  const Result r = RunVelkDesign("", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty()) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Butterworth filter");
  EXPECT_EQ(lines[1], "epsilon:   0.508847");
  EXPECT_EQ(lines[2], "alpha:    14.018304");
  EXPECT_EQ(lines.back(), "Design complete");
  EXPECT_TRUE(Files().empty());
}

TEST_F(VelkDesign, ListAppendsTheListing) {
  const Result r = RunVelkDesign("--approximation chebyshev --order 3 --list", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Design complete\nDesign #1 - filter1:\n\nPolynomial P(s):\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Normalization factor: 1\n"), std::string::npos);
}

TEST_F(VelkDesign, SaveWritesTheDesignFilesIntoTheDirectory) {
  const fs::path target = directory / "out";
  fs::create_directories(target);
  const Result r = RunVelkDesign("--title lp --save --dir '" + target.string() + "'", directory);
  EXPECT_EQ(r.status, 0);
  for (const char* name : {"lp.ps", "lp.es", "lp.rps", "lp.res"}) {
    EXPECT_TRUE(fs::exists(target / name)) << name;
  }
  EXPECT_NE(r.out.find("saved in file"), std::string::npos);
}

TEST_F(VelkDesign, SaveWithoutADirectoryWritesIntoTheCurrentOne) {
  const Result r = RunVelkDesign("--title here --save", directory);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(fs::exists(directory / "here.ps"));
}

TEST_F(VelkDesign, FilesThatCannotBeWrittenEndWithStatusThree) {
  const Result r =
      RunVelkDesign("--save --dir '" + (directory / "missing").string() + "'", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("* Could not write file"), std::string::npos);
}

TEST_F(VelkDesign, PlotWritesTheResponseAsAnSvgPictureWithItsLegend) {
  const Result r = RunVelkDesign("--approximation elliptic --plot response.svg", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out).back(), "Picture saved in file response.svg");
  const std::string svg = ReadFile(directory / "response.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // The default size and the legend of the curves coloured by type.
  EXPECT_NE(svg.find("viewBox=\"0 0 852 650\""), std::string::npos);
  for (const char* word : {">gain<", ">phase<", ">delay<", ">rad/s<"}) {
    EXPECT_NE(svg.find(word), std::string::npos) << word;
  }
}

TEST_F(VelkDesign, PlotWritesAPngPictureOfTheGivenSize) {
  const Result r = RunVelkDesign("--plot response.png --plot-size 400,300", directory);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string png = ReadFile(directory / "response.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The IHDR chunk holds the width and the height as 4-byte big-endian numbers from byte 16.
  const auto number = [&png](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  EXPECT_EQ(number(16), 400u);
  EXPECT_EQ(number(20), 300u);
}

TEST_F(VelkDesign, APictureThatCannotBeWrittenEndsWithStatusThree) {
  const Result r =
      RunVelkDesign("--plot '" + (directory / "missing" / "p.png").string() + "'", directory);
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(Lines(r.out).back().find("* Could not write file"), std::string::npos);
}

TEST_F(VelkDesign, AnImpossibleDesignEndsWithStatusOne) {
  const Result r = RunVelkDesign("--type bandpass --order 21", directory);
  EXPECT_EQ(r.status, 1);
  const auto lines = Lines(r.out);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "* Too high order");
  EXPECT_EQ(lines.back(), "* The specified design was not possible");
}

TEST_F(VelkDesign, RefusedArgumentsPrintOneLineOnStandardErrorAndNothingElse) {
  const char* cases[] = {"--bogus",
                         "--order",
                         "--order x",
                         "--order 0",
                         "--amax 0",
                         "--amax 3 --amin 2",
                         "--sampling -1 --time bilinear",
                         "--type sideways",
                         "--edges 1",
                         "--edges 2,1",
                         "--type bandpass --edges 0.5,0.8,2",
                         "--time bilinear --sampling 1 --edges 4,5",
                         "--max-iterations 0",
                         "--min-root-tol 1e-5 --max-root-tol 1e-9",
                         "--save --amin abc",
                         "--plot out.jpg",
                         "--plot out.png --plot-size 400",
                         "--plot out.png --plot-size 0,300",
                         "--plot out.svg --plot-size 400,x"};
  for (const char* arguments : cases) {
    SCOPED_TRACE(arguments);
    const Result r = RunVelkDesign(arguments, directory);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_TRUE(Files().empty());
  }
}

}  // namespace
