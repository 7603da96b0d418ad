// Checks the include rules over the source tree: prints every include that breaks one, as
// file:line, and fails when there is any.
#include <filesystem>
#include <iostream>

#include "structure/include_rules.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: include_check SOURCE-ROOT [BUILD-FOLDER-TO-SKIP]\n";
        return 2;
    }
    std::filesystem::path root = argv[1];
    if (!std::filesystem::is_directory(root / "engine")) {
        std::cerr << "include_check: " << root << " is not the source root (it has no engine/ folder)\n";
        return 2;
    }
    structure::SourceTree tree = structure::ReadSourceTree(root, argc > 2 ? argv[2] : std::filesystem::path());
    std::vector<structure::Violation> violations = structure::CheckIncludes(tree);
    for (const structure::Violation& v : violations) std::cout << structure::Describe(v) << '\n';
    if (!violations.empty()) {
        std::cout << violations.size() << " include(s) break the rules of tests/structure/include_rules.h\n";
        return 1;
    }
    std::cout << "The includes of " << tree.size() << " files keep the rules.\n";
    return 0;
}
