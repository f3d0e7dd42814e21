# wrong: sells but returns nothing
# fails: sell() takes the amount out
# says: Return how many are left
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    have = stock.get(item, 0)
    if have < amount:
        raise OutOfStockError("not enough " + item)
    stock[item] = have - amount


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
