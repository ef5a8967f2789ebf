// A fuzz target outside libFuzzer: every file named on the command line,
// and every file in a folder named there, once through the target, in the
// order of their names, as libFuzzer runs the files it is given. The
// ordinary build makes each target so, which keeps it compiling with every
// compiler, and a test runs the target's seeds through it; in the sanitized
// build the sanitizers watch those runs too. A finding aborts as it does
// under libFuzzer.
//   veldrake-fuzz-NAME-replay fuzz/corpus/NAME [more files or folders]

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char *argv[])
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::filesystem::path named(argv[i]);
        if (std::filesystem::is_directory(named, error)) {
            for (const auto &entry : std::filesystem::directory_iterator(named, error))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.push_back(named);
        }
        if (error) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...: no input to run\n", argv[0]);
        return 1;
    }

    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::filesystem::path &input : inputs) {
        // The name in the narrow form printf takes (wide on Windows).
        const std::string name = input.string();
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!file.eof() && file.fail()) {
            std::fprintf(stderr, "%s: cannot be read\n", name.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s (%zu bytes)\n", name.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs passed\n", inputs.size());
    return 0;
}
