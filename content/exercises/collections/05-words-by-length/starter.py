from collections import defaultdict

