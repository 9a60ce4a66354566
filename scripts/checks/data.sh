#!/usr/bin/env bash
# The committed data/ is exactly what the pipeline in tools/data makes from its pinned sources.
exec bash "$(cd "$(dirname "$0")/../.." && pwd)/tools/data/check.sh"
