"""The bakers behind tools/bake. They import their libraries only when they bake, so that --check needs none."""
