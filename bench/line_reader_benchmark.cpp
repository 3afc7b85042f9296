/*
 * Measures the line layer on a generated mixed file of 100000 lines held in memory. One benchmark
 * only counts the lines read. The other copies each line unchanged through a writer, which is the
 * least work a whole pass can do. Both rebuild the in-memory platform on each iteration, so every
 * run starts from the same files. Both report the input's size as bytes processed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/temp_generator.h"
#include "run/file_pass.h"
#include "run/line_reader.h"
#include "run/line_writer.h"
#include "tests/memory_platform.h"

namespace {

// Built on the first call with seed 1 and shared by both benchmarks, so generating it falls
// outside the timed loops.
const std::string& MixedFile() {
  static const std::string strFile = GenerateTemp(Profile::Mixed, 1, 100000);
  return strFile;
}

void BM_ReadLines(benchmark::State& state) {
  const std::string& strFile = MixedFile();
  for (auto _ : state) {
    CMemoryPlatform platform;
    platform.m_files["temp.txt"] = strFile;
    std::unique_ptr<CFile> pFile = platform.OpenForReading("temp.txt");
    CLineReader reader(*pFile, CFilePass::kBufferSize, false);
    CInputLine line;
    size_t nLines = 0;
    while (reader.ReadLine(line)) ++nLines;
    benchmark::DoNotOptimize(nLines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * strFile.size()));
}
BENCHMARK(BM_ReadLines);

// Reading and writing every line unchanged: the floor of a whole pass.
void BM_CopyLines(benchmark::State& state) {
  const std::string& strFile = MixedFile();
  for (auto _ : state) {
    CMemoryPlatform platform;
    platform.m_files["temp.txt"] = strFile;
    platform.m_files["jwc_temp.txt"].reserve(strFile.size() * 2);  // no growth inside the loop
    std::unique_ptr<CFile> pInput = platform.OpenForReading("temp.txt");
    std::unique_ptr<CFile> pOutput = platform.OpenForWriting("jwc_temp.txt", "temp.txt");
    CLineReader reader(*pInput, CFilePass::kBufferSize, false);
    CLineWriter writer(*pOutput, CFilePass::kBufferSize, false);
    CInputLine line;
    while (reader.ReadLine(line)) writer.WriteLine(COutputLine::AsRead(line.text));
    writer.Flush();
    benchmark::DoNotOptimize(platform.m_files["jwc_temp.txt"].size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * strFile.size()));
}
BENCHMARK(BM_CopyLines);

}  // namespace
