// Entry point of make-template: writes the sample proposal template and its companions.
#include "samples/template/TemplateCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    return zarva::tmpl::runMakeTemplate(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
