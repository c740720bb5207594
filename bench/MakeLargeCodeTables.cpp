// Writes a large data file for trying the system with many organisations.
#include "bench/LargeCodeTableFile.h"
#include "samples/codetable/AtomicFile.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    // One or two arguments; a usage error exits with 2.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make-large-codetables FILE [ORGANISATIONS, default 100000]\n";
        return 2;
    }
    try {
        // std::stoul throws on a count that is not a number or is out of range; the catch below
        // reports it and exits with 1.
        const std::size_t organisations = argc == 3 ? std::stoul(argv[2]) : 100000;
        // The whole image is built in memory and then written atomically.
        zarva::writeFileAtomically(argv[1], zarva::largeCodeTableImage(organisations));
        std::cout << "wrote " << argv[1] << " with " << organisations << " organisations\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make-large-codetables: " << e.what() << "\n";
        return 1;
    }
}
