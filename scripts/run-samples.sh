#!/usr/bin/env bash
# Sets everything up, builds, and runs the main job on the built-in samples: the sample proposal is
# filled into a copy of the sample template, and the older sample proposal is moved into another.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
host=build/host/proposal-host
# The samples register the libraries in a registry of their own, leaving the user's alone.
export PROPOSAL_REGISTRY="$PWD/build/samples/registry.txt"
"$host" register
mkdir -p out
"$host" fill build/samples/ProposalTemplate.docx --xml samples/proposals/sample-proposal.xml -o out/SampleProposal.docx
"$host" repair build/samples/OldProposal.docx build/samples/ProposalTemplate.docx -o out/RepairedProposal.docx
echo "== The store of out/SampleProposal.docx begins:"
"$host" store out/SampleProposal.docx | sed -n '1,3p' | cut -c1-160
echo "== Open the filled proposal with: libreoffice out/SampleProposal.docx"
echo "   (or make a PDF of it: soffice --headless --convert-to pdf --outdir out out/SampleProposal.docx)"
