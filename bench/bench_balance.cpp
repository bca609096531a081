// The difficulty curve: the scripted player plays every battle chapter row with several seeds, as
// the progression model's player, one step weaker and stronger (a quarter fewer and more coins),
// bare (the first hero at level 1 with nothing worn: a player who never spends) and casual (the
// model's player, steered as a person might: it never heads for a crystal, picking up only those
// it walks over, and decides where to go only every 0.3 s), headless at full speed in parallel
// processes. Prints per row and column the win rate, the mean share of
// waves reached, mean kills, mean game seconds of a run and the largest crowd of live monsters;
// --json writes the figures, --plot draws the win rate and the peak crowd per row, and --check
// tests the figures against the bounds of a file (bench/balance_bounds.txt) and fails when one
// does not hold; --detail prints the purchases, level-ups and crystals picked up per wave and where
// each lost run ended.
//
//   bench_balance [--rows A-B] [--columns a,b] [--seeds N] [--jobs N] [--max-seconds S] [--json FILE]
//                 [--plot FILE.png] [--check FILE] [--detail]
//
// Options that other benchmarks take (--benchmark_*) are ignored.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "battle/chapter_data.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/render/font_library.h"
#include "support/play/balance_run.h"

namespace {

using test_support::BalanceOutcome;

struct Column {
  const char* name;
  double coinFactor;
  bool bare;  // never spends: the progression model is not asked
  test_support::PlayStyle style;
};
constexpr int kCasualSteerFrames = 18;  // 0.3 s at 60 frames a second
const Column kColumns[] = {{"weaker", 0.75, false, {}},
                           {"model", 1.0, false, {}},
                           {"stronger", 1.25, false, {}},
                           {"bare", 0, true, {}},
                           {"casual", 1.0, false, {false, kCasualSteerFrames}}};

struct Options {
  int firstRow = 1;
  int lastRow = 0;  // 0: the last row of the chapter table
  int seeds = 10;
  std::vector<bool> columns = std::vector<bool>(std::size(kColumns), true);  // the columns to play
  int jobs = 0;     // 0: the machine's cores
  float maxSeconds = 3600;
  std::string json;
  std::string plot;
  std::string check;
  bool detail = false;
  // The worker of one run: row, seed, column.
  bool worker = false;
  int row = 0;
  uint32_t seed = 0;
  int column = 0;
};

int ColumnIndex(const std::string& name) {
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c)
    if (name == kColumns[c].name) return c;
  return -1;
}

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!text[0] || *end || v < 0 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg.rfind("--benchmark_", 0) == 0) continue;
    if (arg == "--rows" && hasValue) {
      const std::string range = argv[++i];
      const size_t dash = range.find('-');
      if (dash == std::string::npos) {
        if (!ParseInt(range.c_str(), options.firstRow)) return false;
        options.lastRow = options.firstRow;
      } else if (!ParseInt(range.substr(0, dash).c_str(), options.firstRow) ||
                 !ParseInt(range.substr(dash + 1).c_str(), options.lastRow)) {
        return false;
      }
    } else if (arg == "--columns" && hasValue) {
      options.columns.assign(std::size(kColumns), false);
      std::stringstream names(argv[++i]);
      for (std::string name; std::getline(names, name, ',');) {
        const int c = ColumnIndex(name);
        if (c < 0) return false;
        options.columns[static_cast<size_t>(c)] = true;
      }
    } else if (arg == "--seeds" && hasValue) {
      if (!ParseInt(argv[++i], options.seeds) || options.seeds < 1) return false;
    } else if (arg == "--jobs" && hasValue) {
      if (!ParseInt(argv[++i], options.jobs)) return false;
    } else if (arg == "--max-seconds" && hasValue) {
      int s = 0;
      if (!ParseInt(argv[++i], s) || s < 1) return false;
      options.maxSeconds = static_cast<float>(s);
    } else if (arg == "--json" && hasValue) {
      options.json = argv[++i];
    } else if (arg == "--plot" && hasValue) {
      options.plot = argv[++i];
    } else if (arg == "--check" && hasValue) {
      options.check = argv[++i];
    } else if (arg == "--detail") {
      options.detail = true;
    } else if (arg == "--worker" && i + 3 < argc) {
      int seed = 0;
      options.worker = true;
      if (!ParseInt(argv[i + 1], options.row) || !ParseInt(argv[i + 2], seed) || !ParseInt(argv[i + 3], options.column) ||
          options.column >= static_cast<int>(std::size(kColumns)))
        return false;
      options.seed = static_cast<uint32_t>(seed);
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// One run in this process; its figures as one JSON line on stdout.
int RunWorker(const Options& options) {
  engine::Console::SetQuiet(true);
  auto sink = engine::Console::SetSink([](engine::LogLevel, std::string_view) {});
  const std::string data = (std::filesystem::temp_directory_path() /
                            ("bench_balance_" + std::to_string(::getpid())))
                               .string();
  const Column& column = kColumns[options.column];
  test_support::ModelPlayer player = test_support::BarePlayer(options.row);
  if (!column.bare) {
    engine::Engine engine;  // the progression model reads the tables, which load inside an engine context
    player = test_support::ProgressionModel(options.row, column.coinFactor);
  }
  const BalanceOutcome out = test_support::PlayBalanceRun(player, options.seed, data, options.maxSeconds, column.style);
  engine::Console::SetSink(sink);
  nlohmann::json line = {{"row", options.row},        {"seed", options.seed},       {"column", options.column},
                         {"won", out.won},            {"waves", out.wavesReached},  {"waveCount", out.waveCount},
                         {"kills", out.kills},        {"seconds", out.gameSeconds}, {"peak", out.peakMonsters},
                         {"crystals", out.crystalsPerWave}, {"purchases", out.purchases},
                         {"upgrades", out.upgrades}};
  std::cout << line.dump() << std::endl;
  return 0;
}

struct Job {
  int row;
  uint32_t seed;
  int column;
};

// Runs every job as a child process of this program, `jobs` at a time; returns their JSON lines.
std::vector<nlohmann::json> RunAll(const std::vector<Job>& all, int jobs) {
  struct Running {
    pid_t pid;
    FILE* out;
    Job job;
  };
  std::vector<nlohmann::json> results;
  std::vector<Running> running;
  size_t next = 0;
  size_t done = 0;
  auto reap = [&](Running& r, int status) {
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, r.out)) > 0) text.append(buffer, n);
    std::fclose(r.out);
    const size_t start = text.rfind("{\"");
    nlohmann::json line = start == std::string::npos ? nlohmann::json() : nlohmann::json::parse(text.substr(start), nullptr, false);
    if (!line.is_object() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << "row " << r.job.row << " seed " << r.job.seed << " " << kColumns[r.job.column].name
                << ": the run failed (status " << status << ")\n";
      return;
    }
    results.push_back(line);
    ++done;
    if (::isatty(STDERR_FILENO)) std::cerr << "\r" << done << "/" << all.size() << " runs" << std::flush;
  };
  while (next < all.size() || !running.empty()) {
    while (next < all.size() && static_cast<int>(running.size()) < jobs) {
      const Job job = all[next++];
      int pipeFds[2];
      if (::pipe(pipeFds) != 0) {
        std::perror("pipe");
        return results;
      }
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        const std::string row = std::to_string(job.row), seed = std::to_string(job.seed),
                          column = std::to_string(job.column);
        ::execl("/proc/self/exe", "bench_balance", "--worker", row.c_str(), seed.c_str(), column.c_str(), nullptr);
        std::_Exit(127);
      }
      ::close(pipeFds[1]);
      running.push_back({pid, ::fdopen(pipeFds[0], "r"), job});
    }
    // Collect whichever run ends first, so that a long run never holds the free processes back.
    // A run prints one line, far less than a pipe holds, so it never waits on its reader.
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, 0);
    auto it = std::find_if(running.begin(), running.end(), [ended](const Running& r) { return r.pid == ended; });
    if (it == running.end()) {
      if (ended < 0) {
        std::perror("waitpid");
        return results;
      }
      continue;  // not one of the runs
    }
    Running first = *it;
    running.erase(it);
    reap(first, status);
  }
  if (::isatty(STDERR_FILENO)) std::cerr << "\n";
  return results;
}

struct Cell {
  int runs = 0;
  int wins = 0;
  double waveShare = 0;
  double kills = 0;
  double seconds = 0;
  int peak = 0;
  int bossRuns = 0;  // runs that reached the last wave (the boss's)
  int bossWins = 0;
};

// ---- the plot ----

void Text(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, SDL_Color color) {
  if (!font) return;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!surface) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Rect rect{x, y, surface->w, surface->h};
  SDL_RenderCopy(renderer, texture, nullptr, &rect);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
}

bool Plot(const std::string& file, const std::map<std::pair<int, int>, Cell>& cells, int firstRow, int lastRow) {
  constexpr int W = 1400, H = 800, left = 90, right = 90, top = 60, bottom = 70;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const bool ttf = TTF_WasInit() != 0 || TTF_Init() == 0;
  TTF_Font* font = nullptr;
  if (ttf) {
    const std::string path = engine::FontLibrary::FindFontFile(engine::FontFace::Latin);
    if (!path.empty()) font = TTF_OpenFont(path.c_str(), 16);
  }
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderClear(renderer);
  int peakMax = 1;
  for (const auto& [key, cell] : cells) peakMax = std::max(peakMax, cell.peak);
  peakMax = static_cast<int>(std::ceil(peakMax / 50.0) * 50);
  const int rows = std::max(1, lastRow - firstRow);
  auto xOf = [&](int row) { return left + (W - left - right) * (row - firstRow) / rows; };
  auto yOfRate = [&](double rate) { return H - bottom - static_cast<int>((H - top - bottom) * rate); };
  auto yOfPeak = [&](int peak) { return H - bottom - (H - top - bottom) * peak / peakMax; };
  const SDL_Color black{0, 0, 0, 255}, grey{200, 200, 200, 255};
  // Grid and axes.
  for (int i = 0; i <= 10; ++i) {
    const int y = yOfRate(i / 10.0);
    SDL_SetRenderDrawColor(renderer, grey.r, grey.g, grey.b, 255);
    SDL_RenderDrawLine(renderer, left, y, W - right, y);
    Text(renderer, font, std::to_string(i * 10) + "%", 30, y - 9, black);
    Text(renderer, font, std::to_string(peakMax * i / 10), W - right + 10, y - 9, black);
  }
  for (int row = firstRow; row <= lastRow; ++row) {
    const int x = xOf(row);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderDrawLine(renderer, x, H - bottom, x, H - bottom + 5);
    if (rows <= 40 || row % 2 == 1) Text(renderer, font, std::to_string(row), x - 6, H - bottom + 8, black);
  }
  Text(renderer, font, "chapter row", W / 2 - 40, H - 30, black);
  Text(renderer, font, "win rate (solid) and peak live monsters (dashed, right axis) per chapter row", left, 20, black);
  const SDL_Color colours[] = {
      {200, 60, 50, 255}, {40, 100, 200, 255}, {40, 150, 60, 255}, {120, 120, 120, 255}, {200, 130, 20, 255}};
  static_assert(std::size(colours) == std::size(kColumns));
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
    const SDL_Color colour = colours[c];
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    int px = -1, pyRate = 0, pyPeak = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
      auto it = cells.find({row, c});
      if (it == cells.end() || it->second.runs == 0) continue;
      const int x = xOf(row);
      const int yRate = yOfRate(static_cast<double>(it->second.wins) / it->second.runs);
      const int yPeak = yOfPeak(it->second.peak);
      if (px >= 0) {
        for (int d = -1; d <= 1; ++d) SDL_RenderDrawLine(renderer, px, pyRate + d, x, yRate + d);
        // Dashed: every other tenth of the segment.
        for (int s = 0; s < 10; s += 2) {
          SDL_RenderDrawLine(renderer, px + (x - px) * s / 10, pyPeak + (yPeak - pyPeak) * s / 10,
                             px + (x - px) * (s + 1) / 10, pyPeak + (yPeak - pyPeak) * (s + 1) / 10);
        }
      }
      SDL_Rect dot{x - 3, yRate - 3, 7, 7};
      SDL_RenderFillRect(renderer, &dot);
      px = x;
      pyRate = yRate;
      pyPeak = yPeak;
    }
    Text(renderer, font, kColumns[c].name, W - right - 550 + c * 110, 20, colour);
  }
  SDL_RenderPresent(renderer);
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  if (font) TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return saved;
}

// ---- the bounds ----

// One bound of the bounds file: "STAT COLUMN ROWS OP VALUE", e.g. "mean model 2-10 >= 0.85".
//   mean, min, max  the mean, lowest and highest win rate of the column over the rows
//   boss            the share of the runs that reached the last wave which won it, over the rows
//   gap             the mean win rate of one column less another's (COLUMN is "a-b")
//   rise            ROWS are blocks "A-B,C-D,...": the most a block's mean win rate exceeds the one
//                   before it
//   drop3           the most the mean of three consecutive rows falls below the three before them
//   peak            the smallest peak crowd of live monsters over the rows
// Rates are shares (0.85 is 85 %). A bound over rows that were not played is skipped.
struct Bound {
  std::string text;  // the line as written
  std::string stat;
  std::vector<int> columns;
  std::vector<std::pair<int, int>> blocks;  // row ranges
  bool atLeast = true;
  double value = 0;
};

bool ParseRange(const std::string& text, std::pair<int, int>& range) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ParseInt(text.c_str(), range.first)) return false;
    range.second = range.first;
    return true;
  }
  return ParseInt(text.substr(0, dash).c_str(), range.first) && ParseInt(text.substr(dash + 1).c_str(), range.second) &&
         range.first <= range.second;
}

bool ParseBound(const std::string& line, Bound& bound) {
  std::istringstream in(line);
  std::string columns, rows, op, extra;
  if (!(in >> bound.stat >> columns >> rows >> op >> bound.value) || (in >> extra)) return false;
  bound.text = line;
  static const char* const kStats[] = {"mean", "min", "max", "boss", "gap", "rise", "drop3", "peak"};
  if (std::find_if(std::begin(kStats), std::end(kStats), [&](const char* s) { return bound.stat == s; }) == std::end(kStats))
    return false;
  std::stringstream names(columns);
  for (std::string name; std::getline(names, name, '-');) {
    const int c = ColumnIndex(name);
    if (c < 0) return false;
    bound.columns.push_back(c);
  }
  if (bound.columns.size() != (bound.stat == "gap" ? 2u : 1u)) return false;
  std::stringstream blocks(rows);
  for (std::string block; std::getline(blocks, block, ',');) {
    std::pair<int, int> range;
    if (!ParseRange(block, range)) return false;
    bound.blocks.push_back(range);
  }
  if (bound.blocks.empty() || (bound.stat != "rise" && bound.blocks.size() != 1)) return false;
  if (op == ">=") bound.atLeast = true;
  else if (op == "<=") bound.atLeast = false;
  else return false;
  return true;
}

using Cells = std::map<std::pair<int, int>, Cell>;

double WinRate(const Cells& cells, int row, int column) {
  const Cell& cell = cells.at({row, column});
  return static_cast<double>(cell.wins) / cell.runs;
}

double MeanWinRate(const Cells& cells, int first, int last, int column) {
  double sum = 0;
  for (int row = first; row <= last; ++row) sum += WinRate(cells, row, column);
  return sum / (last - first + 1);
}

// The measured value of a bound; false when a row it needs was not played.
bool Measure(const Bound& bound, const Cells& cells, double& value) {
  for (const auto& [first, last] : bound.blocks)
    for (int row = first; row <= last; ++row)
      for (int c : bound.columns) {
        auto it = cells.find({row, c});
        if (it == cells.end() || it->second.runs == 0) return false;
      }
  const int c = bound.columns[0];
  const auto [first, last] = bound.blocks[0];
  if (bound.stat == "mean") {
    value = MeanWinRate(cells, first, last, c);
  } else if (bound.stat == "min" || bound.stat == "max") {
    value = WinRate(cells, first, c);
    for (int row = first; row <= last; ++row)
      value = bound.stat == "min" ? std::min(value, WinRate(cells, row, c)) : std::max(value, WinRate(cells, row, c));
  } else if (bound.stat == "boss") {
    int runs = 0, wins = 0;
    for (int row = first; row <= last; ++row) {
      runs += cells.at({row, c}).bossRuns;
      wins += cells.at({row, c}).bossWins;
    }
    value = runs > 0 ? static_cast<double>(wins) / runs : 0;
  } else if (bound.stat == "gap") {
    value = MeanWinRate(cells, first, last, c) - MeanWinRate(cells, first, last, bound.columns[1]);
  } else if (bound.stat == "rise") {
    value = -1;
    for (size_t b = 1; b < bound.blocks.size(); ++b)
      value = std::max(value, MeanWinRate(cells, bound.blocks[b].first, bound.blocks[b].second, c) -
                                  MeanWinRate(cells, bound.blocks[b - 1].first, bound.blocks[b - 1].second, c));
  } else if (bound.stat == "drop3") {
    value = -1;
    for (int row = first + 3; row + 2 <= last; ++row)
      value = std::max(value, MeanWinRate(cells, row - 3, row - 1, c) - MeanWinRate(cells, row, row + 2, c));
  } else {  // peak
    value = cells.at({first, c}).peak;
    for (int row = first; row <= last; ++row) value = std::min(value, static_cast<double>(cells.at({row, c}).peak));
  }
  return true;
}

// Prints every bound of the file with its measured value; true when none failed.
bool CheckBounds(const std::string& file, const Cells& cells, int firstRow, int lastRow) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "bench_balance: cannot read the bounds file " << file << "\n";
    return false;
  }
  int failed = 0, held = 0, skipped = 0, number = 0;
  std::printf("\nbounds of %s (rows %d-%d played):\n", file.c_str(), firstRow, lastRow);
  for (std::string line; std::getline(in, line);) {
    ++number;
    const size_t hash = line.find('#');
    const std::string body = line.substr(0, hash);
    if (body.find_first_not_of(" \t\r") == std::string::npos) continue;
    Bound bound;
    if (!ParseBound(body, bound)) {
      std::printf("  ERROR line %d is not a bound: %s\n", number, line.c_str());
      ++failed;
      continue;
    }
    const std::string what = bound.text.substr(bound.text.find_first_not_of(" \t"));
    const std::string shown = what.substr(0, what.find_last_not_of(" \t\r") + 1);
    double value = 0;
    if (!Measure(bound, cells, value)) {
      std::printf("  skip  %-48s (rows not played)\n", shown.c_str());
      ++skipped;
      continue;
    }
    const bool ok = bound.atLeast ? value >= bound.value - 1e-9 : value <= bound.value + 1e-9;
    std::printf("  %s  %-48s measured %.3f\n", ok ? "ok  " : "FAIL", shown.c_str(), value);
    (ok ? held : failed)++;
  }
  std::printf("%d bounds held, %d failed, %d skipped\n", held, failed, skipped);
  return failed == 0;
}

// Per row and column: the mean shop purchases and level-up choices of a run, the mean crystals
// picked up in each wave (over the runs that reached it), and each lost run's seed, wave and game
// second.
void PrintDetail(const std::vector<nlohmann::json>& results, int firstRow, int lastRow) {
  std::printf("\ncrystals picked up per wave (mean of the runs that reached it) and the lost runs:\n");
  for (int row = firstRow; row <= lastRow; ++row)
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
      std::vector<double> sum;
      std::vector<int> runs;
      std::vector<std::pair<uint32_t, std::string>> losses;  // by seed
      int played = 0;
      double purchases = 0, upgrades = 0;
      for (const nlohmann::json& r : results) {
        if (r["row"].get<int>() != row || r["column"].get<int>() != c) continue;
        ++played;
        purchases += r["purchases"].get<int>();
        upgrades += r["upgrades"].get<int>();
        const std::vector<int> crystals = r["crystals"].get<std::vector<int>>();
        for (size_t w = 0; w < crystals.size(); ++w) {
          if (sum.size() <= w) sum.resize(w + 1, 0), runs.resize(w + 1, 0);
          sum[w] += crystals[w];
          ++runs[w];
        }
        if (!r["won"].get<bool>()) {
          char loss[64];
          std::snprintf(loss, sizeof loss, " %u:w%d@%.0fs", r["seed"].get<uint32_t>(), r["waves"].get<int>(),
                        r["seconds"].get<double>());
          losses.emplace_back(r["seed"].get<uint32_t>(), loss);
        }
      }
      if (played == 0) continue;
      std::printf("row %-3d %-8s buys %4.1f  levels %4.1f  crystals", row, kColumns[c].name, purchases / played,
                  upgrades / played);
      for (size_t w = 0; w < sum.size(); ++w) std::printf(" %.0f", sum[w] / runs[w]);
      std::sort(losses.begin(), losses.end());
      std::printf("  | lost%s", losses.empty() ? " none" : "");
      for (const auto& loss : losses) std::printf("%s", loss.second.c_str());
      std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
  // Headless: no window, no sound device.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* usage =
      "usage: bench_balance [--rows A-B] [--columns a,b] [--seeds N] [--jobs N] [--max-seconds S] [--json FILE] [--plot FILE.png]\n"
      "  --rows A-B       the chapter rows to play (default: every row of the chapter table)\n"
      "  --columns a,b    the columns to play: weaker, model, stronger, bare, casual (default: all)\n"
      "  --seeds N        runs per row and column (default 10)\n"
      "  --jobs N         parallel processes (default: the machine's cores)\n"
      "  --max-seconds S  game seconds after which a run is cut (default 3600)\n"
      "  --json FILE      write the figures and the model's players as JSON\n"
      "  --plot FILE.png  draw the win rate and the peak crowd per row\n"
      "  --check FILE     test the figures against the bounds of FILE; exit 1 when one fails\n"
      "  --detail         print the mean purchases, level-ups and crystals picked up per wave, and where each\n"
      "                   lost run ended\n";
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << usage;
      return 0;
    }
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << usage;
    return 2;
  }
  if (options.worker) return RunWorker(options);

  int tableRows = 0;
  {
    engine::Console::SetQuiet(true);
    engine::Engine engine;  // the tables load inside an engine context
    tableRows = static_cast<int>(battle::ChapterDataConfig::Instance().All().size());
  }
  if (options.lastRow == 0 || options.lastRow > tableRows) options.lastRow = tableRows;
  options.firstRow = std::max(1, options.firstRow);
  if (options.firstRow > options.lastRow) {
    std::cerr << "bench_balance: no chapter rows in " << options.firstRow << "-" << options.lastRow << "\n";
    return 2;
  }
  const int jobs = options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());

  std::vector<Job> all;
  for (int row = options.firstRow; row <= options.lastRow; ++row)
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c)
      for (int s = 0; s < options.seeds && options.columns[static_cast<size_t>(c)]; ++s) all.push_back({row, static_cast<uint32_t>(1000 + s), c});
  // Longest first: later rows run longer, so they start first and the tail stays short.
  std::stable_sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.row > b.row; });

  const auto start = std::chrono::steady_clock::now();
  const std::vector<nlohmann::json> results = RunAll(all, jobs);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::map<std::pair<int, int>, Cell> cells;
  for (const nlohmann::json& r : results) {
    Cell& cell = cells[{r["row"].get<int>(), r["column"].get<int>()}];
    ++cell.runs;
    cell.wins += r["won"].get<bool>() ? 1 : 0;
    const int waveCount = std::max(1, r["waveCount"].get<int>());
    cell.waveShare += static_cast<double>(r["waves"].get<int>()) / waveCount;
    cell.kills += r["kills"].get<int>();
    cell.seconds += r["seconds"].get<double>();
    cell.peak = std::max(cell.peak, r["peak"].get<int>());
    if (r["waves"].get<int>() >= waveCount) {
      ++cell.bossRuns;
      cell.bossWins += r["won"].get<bool>() ? 1 : 0;
    }
  }

  nlohmann::json json = {{"seeds", options.seeds}, {"wall_seconds", wall}, {"rows", nlohmann::json::array()}};
  std::printf("%-4s", "row");
  for (const Column& c : kColumns) std::printf(" | %-8s win  waves  kills   secs  peak", c.name);
  std::printf("\n");
  for (int row = options.firstRow; row <= options.lastRow; ++row) {
    nlohmann::json rowJson = {{"row", row}};
    std::printf("%-4d", row);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
      const Cell cell = cells[{row, c}];
      const double n = std::max(1, cell.runs);
      const double winRate = cell.wins / n, waves = cell.waveShare / n, kills = cell.kills / n, secs = cell.seconds / n;
      std::printf(" | %8s %3.0f%% %5.0f%% %6.0f %6.0f %5d", "", winRate * 100, waves * 100, kills, secs, cell.peak);
      rowJson[kColumns[c].name] = {{"runs", cell.runs},        {"win_rate", winRate},   {"wave_share", waves},
                                   {"mean_kills", kills},      {"mean_seconds", secs},  {"peak_monsters", cell.peak},
                                   {"boss_runs", cell.bossRuns}, {"boss_wins", cell.bossWins},
                                   {"coin_factor", kColumns[c].coinFactor}, {"bare", kColumns[c].bare}};
    }
    std::printf("\n");
    json["rows"].push_back(rowJson);
  }
  std::printf("%zu runs of %zu in %.0f s on %d processes\n", results.size(), all.size(), wall, jobs);
  if (options.detail) PrintDetail(results, options.firstRow, options.lastRow);

  // The model's players, for the record.
  {
    engine::Console::SetQuiet(true);
    engine::Engine engine;
    nlohmann::json players = nlohmann::json::array();
    for (int row = options.firstRow; row <= options.lastRow; ++row)
      for (const Column& c : kColumns) {
        const test_support::ModelPlayer p =
            c.bare ? test_support::BarePlayer(row) : test_support::ProgressionModel(row, c.coinFactor);
        nlohmann::json worn = nlohmann::json::array();
        for (const auto& piece : p.Worn) worn.push_back({{"equip", piece.EquipId}, {"level", piece.Level}});
        players.push_back({{"row", row},
                           {"column", c.name},
                           {"coins", p.CoinsEarned},
                           {"hero", p.HeroId},
                           {"hero_level", p.HeroLevel},
                           {"worn", worn}});
      }
    json["players"] = players;
  }
  if (!options.json.empty()) {
    std::ofstream out(options.json);
    out << json.dump(2) << "\n";
    if (!out) std::cerr << "bench_balance: could not write " << options.json << "\n";
  }
  if (!options.plot.empty() && !Plot(options.plot, cells, options.firstRow, options.lastRow))
    std::cerr << "bench_balance: could not write " << options.plot << "\n";
  bool held = true;
  if (!options.check.empty()) held = CheckBounds(options.check, cells, options.firstRow, options.lastRow);
  return results.size() == all.size() && held ? 0 : 1;
}
