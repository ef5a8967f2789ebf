// The picture fuzzer starts from the committed seed files. They must be what
// their generator writes today, byte for byte, and each must be what its
// name says: a whole picture the loader reads, or a broken one it refuses
// for the reason the name gives. A seed that silently turned into another
// kind of file would leave the fuzzer exploring less than it seems to.

#include "files/picture_file.h"
#include "support/generated_folder.h"
#include "support/image_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#ifndef VELDRAKE_SEED_CORPUS_DIR
#error "VELDRAKE_SEED_CORPUS_DIR must name fuzz/corpus/picture"
#endif

namespace veldrake {
namespace {

using test::ReadBytes;

struct SeedCase {
    const char *file;
    const char *reason; // part of the loader's refusal; null for a picture it reads
};

void PrintTo(const SeedCase &c, std::ostream *os)
{
    *os << c.file;
}

const SeedCase kSeeds[] = {
    {"whole.png", nullptr},
    {"whole-palette.png", nullptr},
    {"whole.jpg", nullptr},
    {"whole.bmp", nullptr},
    {"whole-palette.bmp", nullptr},
    {"whole-rle8.bmp", nullptr},
    {"whole-rle4.bmp", nullptr},
    {"whole.gif", nullptr},
    {"whole-animated.gif", nullptr},
    {"whole.ppm", nullptr},
    {"whole.pgm", nullptr},
    {"whole.xpm", nullptr},
    {"whole.ico", nullptr},
    {"cut.png", "damaged or cut short"},
    {"cut.jpg", "damaged or cut short"},
    {"cut.bmp", "the file is cut short"},
    {"cut-head.bmp", "damaged or cut short"},
    {"cut-rle8.bmp", "the file is cut short"},
    {"cut-rle4.bmp", "the file is cut short"},
    {"cut.gif", "the file is cut short"},
    {"cut-trailer.gif", "the file is cut short"},
    {"unknown-block.gif", "the file is damaged (a block of unknown kind"},
    {"claims-huge.gif", "the picture is too large (30000 x 30000 pixels"},
    {"skips-rows-rle8.bmp", "leave some pixels unset"},
    {"ends-early-rle8.bmp", "leave some pixels unset"},
};

QString Committed(const char *file)
{
    return QStringLiteral(VELDRAKE_SEED_CORPUS_DIR "/") + QLatin1String(file);
}

class SeedCorpus : public testing::TestWithParam<SeedCase> {
protected:
    // One run of the generator for every case.
    static void SetUpTestSuite()
    {
        generated_ = std::make_unique<test::GeneratedFolder>();
        generated_->Generate(QStringLiteral(VELDRAKE_MAKE_FUZZ_CORPUS_PATH), 60000);
    }
    static void TearDownTestSuite() { generated_.reset(); }

    static std::unique_ptr<test::GeneratedFolder> generated_;
};

std::unique_ptr<test::GeneratedFolder> SeedCorpus::generated_;

TEST_F(SeedCorpus, GeneratorAndFolderHoldExactlyTheListedSeeds)
{
    ASSERT_EQ(generated_->exitCode, 0) << generated_->errors;
    QStringList listed;
    for (const SeedCase &seed : kSeeds)
        listed.append(QLatin1String(seed.file));
    listed.sort();
    const QDir::Filters files = QDir::Files | QDir::Hidden;
    EXPECT_EQ(QDir(generated_->folder.path()).entryList(files, QDir::Name).join(' ').toStdString(),
              listed.join(' ').toStdString());
    EXPECT_EQ(QDir(QStringLiteral(VELDRAKE_SEED_CORPUS_DIR)).entryList(files, QDir::Name).join(' ').toStdString(),
              listed.join(' ').toStdString());
}

TEST_P(SeedCorpus, IsWhatTheGeneratorWrites)
{
    ASSERT_EQ(generated_->exitCode, 0) << generated_->errors;
    const QByteArray committed = ReadBytes(Committed(GetParam().file));
    ASSERT_FALSE(committed.isEmpty()) << "fuzz/corpus/picture/" << GetParam().file << " is missing";
    EXPECT_TRUE(test::SameBytes(committed, ReadBytes(generated_->FilePath(QLatin1String(GetParam().file)))))
        << "run veldrake-make-fuzz-corpus on fuzz/corpus/picture and commit what it wrote";
}

TEST_P(SeedCorpus, IsReadOrRefusedAsItsNameSays)
{
    const SeedCase &seed = GetParam();
    const Result<QImage> load = LoadPicture(Committed(seed.file));
    if (seed.reason == nullptr) {
        ASSERT_TRUE(load.ok()) << load.error().toStdString();
        EXPECT_FALSE(load.value().isNull());
    } else {
        EXPECT_FALSE(load.ok());
        EXPECT_TRUE(load.error().contains(QLatin1String(seed.reason))) << load.error().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedCorpus, testing::ValuesIn(kSeeds),
                         [](const testing::TestParamInfo<SeedCase> &info) {
                             std::string name = info.param.file;
                             for (char &c : name)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace veldrake
