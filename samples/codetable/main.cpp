// Entry point of the codetable tool.
#include "samples/codetable/CodetableTool.h"

#include <iostream>

int main(int argc, char** argv)
{
    return zarva::runCodetable(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
