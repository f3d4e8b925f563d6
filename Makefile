# The two commands a newcomer needs: `make run` and `make test`.
# Both install the Debian packages the build needs first (`make deps`).

JOBS       ?= $(shell nproc)
BUILD      ?= build
ASAN_BUILD ?= build-asan
SECONDS    ?= 30

# Debian packages the build links against or runs.
PACKAGES := cmake g++ make pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev googletest \
            libbenchmark-dev libcurl4-openssl-dev libssl-dev libgmp-dev librecast-dev \
            libcpp-httplib-dev libsdl2-dev libgl-dev libgl1-mesa-dri libimgui-dev libstb-dev xvfb xauth

.PHONY: all deps build run test test-normal test-asan bench format clean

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

bench: build
	@for b in $(BUILD)/bench/*_bench; do $$b; done

format:
	find platform framework game app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
