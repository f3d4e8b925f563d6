# The two commands a newcomer needs: `make run` and `make test`.
# Both install the Debian packages the build needs first (`make deps`).

JOBS       ?= $(shell nproc)
BUILD      ?= build
ASAN_BUILD ?= build-asan
SECONDS    ?= 30
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzzer runs in `make fuzz`.
FUZZ_SECONDS ?= 60

# Debian packages the build links against or runs.
PACKAGES := cmake g++ make pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev googletest \
            libbenchmark-dev libcurl4-openssl-dev libssl-dev libgmp-dev librecast-dev \
            libcpp-httplib-dev libpng-dev libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libstb-dev xvfb xauth

# Only `make fuzz` needs these: libFuzzer comes with clang.
FUZZ_PACKAGES := clang

.PHONY: all deps build run test test-normal test-asan bench fuzz format clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        echo "Installing:" $$missing; \
	        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	    else \
	        echo "Missing packages; run: sudo apt-get install -y" $$missing; exit 1; \
	    fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/jubilora --seconds $(SECONDS)

test: deps test-normal test-asan

test-normal: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DJUBILORA_SANITIZE=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Builds one fuzzer per reader with clang's libFuzzer (and the sanitizers) and runs each for FUZZ_SECONDS
# from its seed corpus in tests/fuzz/corpus/; what a fuzzer finds is left in $(FUZZ_BUILD)/crashes/, to be
# kept in tests/fuzz/crashes/<target>/ where `make test` replays it.
fuzz:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	@# clang 14 cannot emit coverage for coroutines ("Cannot represent a difference across sections"), so
	@# the files that hold them are left uninstrumented; they are still built with the sanitizers.
	@mkdir -p $(FUZZ_BUILD)
	grep -rlE 'co_(await|return|yield)' platform framework game | sed 's|^|src:*/|' > $(FUZZ_BUILD)/no-coverage.txt
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DJUBILORA_SANITIZE=ON \
	    -DJUBILORA_FUZZ=ON "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
	    -fsanitize-coverage-ignorelist=$(CURDIR)/$(FUZZ_BUILD)/no-coverage.txt" >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@mkdir -p $(FUZZ_BUILD)/crashes
	@for seeds in tests/fuzz/corpus/*/; do \
	    target=$$(basename $$seeds); mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
	    echo "fuzzing $$target for $(FUZZ_SECONDS) s"; \
	    ./$(FUZZ_BUILD)/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	        -artifact_prefix=$(FUZZ_BUILD)/crashes/$$target- $(FUZZ_BUILD)/corpus/$$target $$seeds || exit 1; \
	done

bench: build
	@for b in $(BUILD)/bench/*_bench; do $$b; done

format:
	find platform framework game app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
