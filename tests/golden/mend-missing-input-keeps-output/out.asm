an older output
